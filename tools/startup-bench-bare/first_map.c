/* Starts a program and prints, in milliseconds, how long after its exec the X server mapped
 * the first top-level window, then ends the program. It listens for the server's MapNotify on
 * the root window: under a reparenting window manager that is the frame going up, the moment
 * the window is on the screen. */
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

int main(int argc, char* argv[]) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s program [arguments]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "first-map: cannot open the display\n");
        return 2;
    }
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    /* The window manager holds SubstructureRedirect; SubstructureNotify is open to anyone. */
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_void_cookie_t selected =
        xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_generic_error_t* error = xcb_request_check(connection, selected);
    if (error != NULL) {
        fprintf(stderr, "first-map: cannot listen on the root window\n");
        return 2;
    }

    double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        perror(argv[1]);
        _exit(127);
    }
    /* Wakes on an event from the server, or on the program ending before it showed one. */
    struct pollfd waits[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0},
                              {(int)syscall(SYS_pidfd_open, child, 0), POLLIN, 0}};
    double mapped = -1;
    for (int ended = 0; !xcb_connection_has_error(connection);) {
        xcb_generic_event_t* event;
        while (mapped < 0 && (event = xcb_poll_for_event(connection)) != NULL) {
            if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY) {
                mapped = now_ms();
            }
            free(event);
        }
        if (mapped >= 0 || ended || poll(waits, waits[1].fd >= 0 ? 2 : 1, 10000) <= 0) {
            break; /* mapped, ended without a window, or ten seconds of nothing */
        }
        ended = waits[1].fd >= 0 && (waits[1].revents & POLLIN);
    }
    kill(child, SIGTERM);
    int status;
    waitpid(child, &status, 0);
    xcb_disconnect(connection);
    if (mapped < 0) {
        fprintf(stderr, "first-map: %s mapped no window\n", argv[1]);
        return 1;
    }
    printf("%.2f\n", mapped - start);
    return 0;
}
