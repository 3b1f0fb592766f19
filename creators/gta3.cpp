// GTA3's creators: the weapon and item creators with the pickup line each entry writes, and the
// vehicle creator whose 50 vehicles each write a parked car generator command pair.
#include "creators/creator.h"
#include "creators/games.h"
#include "creators/pickups/pickup_layout.h"
#include "creators/pickups/pickup_lines.h"
#include "creators/vehicles/vehicle_layout.h"

namespace creators {

namespace {

// The game's name, its code picker window and a button name, passed unchanged to all three
// defineGroup calls below, so the weapon, item and vehicle groups all share one game and one
// picker.
const Game kGame = {
    .name = "GTA3", .picker = "frmgta3codepick", .backToPicker = "cmdgta3codepickback"};

// The bat makes a plain pickup line and never reads the ammo box; the others make a weapon
// pickup line with the typed amount of ammunition.
const PickupRow kWeapons[] = {
    {"Baseball Bat", Line::Pickup, " = create_pickup #BAT type  2 at  "},
    {"Handgun", Line::WeaponPickup, " = create_weapon_pickup #COLT45  14 ammo  "},
    {"Uzi", Line::WeaponPickup, " = create_weapon_pickup #UZI  14 ammo  "},
    {"Shotgun", Line::WeaponPickup, " = create_weapon_pickup #SHOTGUN  14 ammo  "},
    {"AK-47", Line::WeaponPickup, " = create_weapon_pickup #AK47  14 ammo  "},
    {"M-16", Line::WeaponPickup, " = create_weapon_pickup #M16  14 ammo  "},
    {"Rocket Launcher", Line::WeaponPickup, " = create_weapon_pickup #ROCKET  14 ammo  "},
    {"Flamethrower", Line::WeaponPickup, " = create_weapon_pickup #FLAME  14 ammo  "},
    {"Molotov Cocktails", Line::WeaponPickup, " = create_weapon_pickup #MOLOTOV  14 ammo  "},
    {"Grenades", Line::WeaponPickup, " = create_weapon_pickup #GRENADE  14 ammo  "},
    {"Sniper Rifle", Line::WeaponPickup, " = create_weapon_pickup #SNIPER  14 ammo  "},
};

// Every row is Line::Pickup, so no item line reads an ammo box, and kItemCreator can leave
// Boxes::ammo at its default. Each text ends in "at" and two blanks, like the bat's row above,
// where GTA VC's item rows end in one.
const PickupRow kItems[] = {
    {"Adrenaline", Line::Pickup, " = create_pickup -29 (ADRENALINE) type  14 at  "},
    {"Body Armour", Line::Pickup, " = create_pickup -24 (BODYARMOUR) type  14 at  "},
    {"Bribe", Line::Pickup, " = create_pickup -30 (BRIBE) type  14 at  "},
    {"Health", Line::Pickup, " = create_pickup -28 (HEALTH) type  14 at  "},
};

// Every box is named here because GTA3's names are not the defaults in Boxes. doorLock stays at
// its default and listHeight at 0, since the header gives these to other creators. generateHeight
// 405 gives the generate button its own height; 0 would stretch it down to the bottom row. The
// bottom row sets backToMain to this window's own name and keeps shares of 1, 1 and 1, so its
// three buttons split the width evenly and Exit takes any rounding remainder.
const CreatorDesc kWeaponCreator = {
    .window = "frmgta3weapon",
    .caption = "Quarnix | GTA3 Weapon Spawn Point Creator",
    .width = 5865,
    .height = 3570,
    .list = "lstgta3weapon",
    .frame = "framegta3coord",
    .boxes = {.codeName = "txtgta3weaponname",
              .ammo = "txtgta3weaponammo",
              .x = "txtgta3weaponx",
              .y = "txtgta3weapony",
              .z = "txtgta3weaponz"},
    .generate = "cmdgta3weapongeneratecode",
    .bottomRow = {.backToPicker = "cmdbackgta3cp",
                  .pickerCaption = "Back To GTA3 Code Pick",
                  .backToMain = "cmdbackgtapick",
                  .height = 465},
    .labels = LabelOrder::BeforeEachBox,
    .listWidth = 1800,
    .rowGap = 240,
    .generateHeight = 405,
};

// No ammo box is named, so Boxes::ammo keeps "txtammo", which no item line reads. Unlike the
// weapon creator, backToMain keeps the default "cmdbacktogtapick". Each window keeps its own
// control names, and the game's tests check each window's list of controls name by name.
const CreatorDesc kItemCreator = {
    .window = "frmgta3item",
    .caption = "Quarnix | GTA3 Item Spawn Point Creator",
    .width = 5535,
    .height = 3015,
    .list = "lstitem",
    .frame = "framegta3itemcoord",
    .boxes = {.codeName = "txtgta3itemcodename",
              .x = "txtgta3itemcoordx",
              .y = "txtgta3itemcoordy",
              .z = "txtgta3itemcoordz"},
    .generate = "cmdgta3itemgencode",
    .bottomRow = {.backToPicker = "cmdbacktogta3codepick",
                  .pickerCaption = "Back To GTA3 Code Pick",
                  .height = 465},
    .labels = LabelOrder::BeforeEachBox,
    .listWidth = 2235,
    .listHeight = 1050,  // the list shows its four entries without scrolling
    .rowGap = 165,
    .generateHeight = 405,
};

// The token is the game's model name, which need not match the caption ("Cartel Cruiser" is
// #COLUMB, "Ambulance" #AMBULAN): it is never derived from the caption.
const Vehicle kVehicles[] = {
    {"Ambulance", "#AMBULAN"},
    {"Banshee", "#BANSHEE"},
    {"Barracks OL", "#BARRACKS"},
    {"BF Injection", "#BFINJECT"},
    {"Blista", "#BLISTA"},
    {"Bobcat", "#BOBCAT"},
    {"Borgnine", "#BORGNINE"},
    {"Bus", "#BUS"},
    {"Cabbie", "#CABBIE"},
    {"Cartel Cruiser", "#COLUMB"},
    {"Cheetah", "#CHEETAH"},
    {"Coach", "#COACH"},
    {"Diablos Stallion", "#DIABLOS"},
    {"Dodo", "#DODO"},
    {"Enforcer", "#ENFORCER"},
    {"Esperanto", "#ESPERANT"},
    {"FBI Car", "#FBICAR"},
    {"Firetruck", "#FIRETRUK"},
    {"Flatbed", "#FLATBED"},
    {"Hoods Rumpo XL", "#HOODS"},
    {"Idaho", "#IDAHO"},
    {"Infernus", "#INFERNUS"},
    {"Kuruma", "#KURUMA"},
    {"Landstalker", "#LANDSTAL"},
    {"Linerunner", "#LINERUN"},
    {"Mafia Sentinel", "#MAFIA"},
    {"Manana", "#MANANA"},
    {"Moonbeam", "#MOONBEAM"},
    {"Mr Whoopie", "#MRWHOOP"},
    {"Mr Wongs", "#MRWONGS"},
    {"Mule", "#MULE"},
    {"Panlantic", "#PANLANT"},
    {"Patriot", "#PATRIOT"},
    {"Perennial", "#PEREN"},
    {"Police", "#POLICE"},
    {"Pony", "#PONY"},
    {"Rhino", "#RHINO"},
    {"Rumpo", "#RUMPO"},
    {"Securicar", "#SECURICA"},
    {"Sentinel", "#SENTINEL"},
    {"Stallion", "#STALLION"},
    {"Stinger", "#STINGER"},
    {"Stretch", "#STRETCH"},
    {"Taxi", "#TAXI"},
    {"TOYZ", "#TOYZ"},
    {"Trashmaster", "#TRASH"},
    {"Triad Fish Van", "#BELLYUP"},
    {"Yakuza Stinger", "#YAKUZA"},
    {"Yankee", "#YANKEE"},
    {"Yardie Lobo", "#YARDIE"},
};

// Only the door-lock and coordinate boxes are renamed. The frame, the code-name box and the
// generate button keep the defaults framecoord, txtcodename and cmdgencode. labels, listWidth,
// rowGap and generateHeight stay unset because the header gives them only to weapon and item
// creators. The bottom row comes from vehicleBottomRow, given this game's button name and caption.
const CreatorDesc kVehicleCreator = {
    .window = "frmgta3vehicle",
    .caption = "Quarnix | GTA3 Vehicle Spawn Point Creator",
    .width = 6135,
    .height = 4500,
    .list = "lstvehicle",
    .boxes = {.doorLock = "txtdoorlockpercent",
              .x = "txtgta3vehiclex",
              .y = "txtgta3vehicley",
              .z = "txtgta3vehiclez"},
    .bottomRow = vehicleBottomRow("cmdbacktogta3cp", "Back To GTA3 Code Pick"),
    .alarmLabel = "lblcaralarmpercent",
    .doorLockLabel = "lbldoorlockpercent",
};

}  // namespace

// Each call hands defineGroup one group. A group holds the shared game, a creator's description,
// and the design function that lays it out (weaponCreator, itemCreator or vehicleCreator). It also
// holds the entries built from that creator's rows and the window that shows the finished code.
void defineGta3(forms::Forms& forms) {
    // The entries are built from kWeaponCreator.boxes, the same Boxes the layout places, so the
    // box names on the window and those the entries are given come from one place. This result
    // uses ResultFocus::BoxFirst, where the item and vehicle results use ExitFirst.
    defineGroup(forms, {.game = kGame,
                        .creator = kWeaponCreator,
                        .design = weaponCreator,
                        .entries = pickupEntries(kWeapons, kWeaponCreator.boxes),
                        .result = {.name = "frmgta3weaponcode",
                                   .kind = "Weapon",
                                   .width = 5595,
                                   .height = 2100,
                                   .box = "txtgta3weaponfinishedcode",
                                   .backToCreator = "cmdbackgta3weapon",
                                   .focus = ResultFocus::BoxFirst}});
    // The item entries are built from kItemCreator.boxes. Its ammo name is only the default, and
    // every kItems row is a plain pickup. This result window's height is 2115, against 2100 for
    // the weapon and vehicle results.
    defineGroup(forms, {.game = kGame,
                        .creator = kItemCreator,
                        .design = itemCreator,
                        .entries = pickupEntries(kItems, kItemCreator.boxes),
                        .result = {.name = "frmgta3itemfinished",
                                   .kind = "Item",
                                   .width = 5595,
                                   .height = 2115,
                                   .box = "txtgta3itemfinishedcode",
                                   .backToCreator = "cmdbackgta3item",
                                   .focus = ResultFocus::ExitFirst}});
    // parkedCarEntries takes the whole vehicle description rather than only its boxes, together
    // with kVehicles and the blanks that follow "alarm".
    defineGroup(forms, {.game = kGame,
                        .creator = kVehicleCreator,
                        .design = vehicleCreator,
                        // GTA3 puts one blank after "alarm", GTA VC two.
                        .entries = parkedCarEntries(kVehicleCreator, kVehicles, " "),
                        .result = {.name = "frmgta3vehiclefinished",
                                   .kind = "Vehicle",
                                   .width = 5595,
                                   .height = 2100,
                                   .box = "txtgta3vehiclefinishedcode",
                                   .backToCreator = "cmdbackgta3vehicle",
                                   .focus = ResultFocus::ExitFirst}});
}

}  // namespace creators
