/*
 * Gives the play objects one shared vocabulary of numbers and names, so that code which never
 * meets can agree on what an object is. Drop targets compare an object's type id with the ids they
 * accept, and the two helpers at the end answer questions about groups of ids. One helper searches
 * a list and the other tests a numeric range, so the values themselves matter and not just their
 * being different.
 */
#pragma once
// Type ids of the play objects (grouped by thousands by family), the edible list, motion
// constants, activity states and particle preset names.
#include <array>
#include <cstdint>

namespace app::core {
// A forward declaration is enough for a function returning a reference, and it spares the
// includers of this header the listener's own header.
class Listener;
}

namespace app::vo {

// Everything is static, so no object is needed. The constants are fixed at compile time and can
// serve as case labels or array sizes.
struct Constant {
    // "MOVE_CHECK": the floor announces a dragged object (not a character) moving over it.
    static core::Listener& moveListener();

    // Motion (design units, milliseconds, degrees).
    static constexpr double XSPEED = 1;
    static constexpr double GSPEED = 0.002;
    static constexpr double MAX_YSPEED = 4;
    static constexpr double ESCALATOR_SPEED = 0.5;
    static constexpr double PERSON_ALIGN_SPEED = 0.9;
    static constexpr double PERSON_MAX_LEG_ROTATION = 45;
    static constexpr int DEFAULT_TOUCHED_ID = -9999;

    // Activity states.
    static constexpr uint32_t STATE_UNSET = 0;
    // The states are successive values, not bit flags: 3 means stopped, not started and paused
    // together, so compare them with ==.
    static constexpr uint32_t STATE_STARTED = 1;
    static constexpr uint32_t STATE_PAUSED = 2;
    static constexpr uint32_t STATE_STOPPED = 3;

    // Type ids in use.
    static constexpr int TYPE_GIFT_BOX = 1001;
    // The spring horses and the dance mat put this id in their `acceptableList`.
    static constexpr int TYPE_PERSON = 1002;
    static constexpr int TYPE_PHOTO = 1003;
    // The four cake ids must stay consecutive, from 2002 to 2005, because `isCake` tests the range
    // and not the single ids.
    static constexpr int TYPE_CAKE1 = 2002;
    static constexpr int TYPE_CAKE2 = 2003;
    static constexpr int TYPE_CAKE3 = 2004;
    static constexpr int TYPE_CAKE4 = 2005;
    // 2006 lies just past the cakes and so ends their range.
    static constexpr int TYPE_CART = 2006;
    static constexpr int TYPE_ICECREAM = 2007;
    static constexpr int TYPE_CLOTHE = 6001;
    static constexpr int TYPE_GLASS = 6002;
    static constexpr int TYPE_HAT = 6004;
    // The gaps in this family, such as 6005, 6007 and 6008, are taken by ids in the second list
    // below; look in both before choosing a new number.
    static constexpr int TYPE_OBJ_IN_HAND = 6009;
    static constexpr int TYPE_BAI_LUO_BO = 7007;
    static constexpr int TYPE_YANG_CONG = 7008;
    static constexpr int TYPE_SHENG_CAI = 7009;
    static constexpr int TYPE_ORANGLE = 7010;
    static constexpr int TYPE_APPLE = 7011;
    static constexpr int TYPE_LEMON = 7012;
    static constexpr int TYPE_JUICE_BOTTLE = 7013;
    static constexpr int TYPE_COOKED_FOOD = 7016;
    static constexpr int TYPE_CUP = 7017;
    static constexpr int TYPE_BREAD = 7018;
    static constexpr int TYPE_INVOICE = 8001;
    static constexpr int TYPE_MIE_HUO_QI = 8002;
    static constexpr int TYPE_DOLL = 9003;
    static constexpr int TYPE_HAMBURGER = 10005;
    static constexpr int TYPE_KE_LE = 10006;
    static constexpr int TYPE_SHU_TIAO = 10007;
    static constexpr int TYPE_COFFEE_CUP = 11001;
    static constexpr int TYPE_CAN_TING_CUP = 12001;
    static constexpr int TYPE_PIZZA = 12002;
    static constexpr int TYPE_EGG = 12003;
    static constexpr int TYPE_XIA = 12004;
    static constexpr int TYPE_NIU_ROU = 12005;
    static constexpr int TYPE_FISH = 12006;
    static constexpr int TYPE_DA_WAN = 12007;
    static constexpr int TYPE_CHAO_GUO = 12008;
    static constexpr int TYPE_TANG_GUO = 12009;
    static constexpr int TYPE_YAO_CAI = 13001;
    static constexpr int TYPE_NAN_GUA_CHE = 13002;
    static constexpr int TYPE_ITEM_DIAMOND = 14003;
    static constexpr int TYPE_REWARD_ITEM = 15001;
    // Six digits make a family of their own: 140001 / 1000 is 140, while `TYPE_ITEM_DIAMOND`,
    // 14003, belongs to 14.
    static constexpr int TYPE_TICKET = 140001;
    static constexpr int TYPE_MIAN_HUA_TANG = 140002;
    static constexpr int TYPE_BUBBLE = 140003;
    // 200001, 200002 and 200004 are taken further down.
    static constexpr int TYPE_CAI_DAN_ICECREAM = 200003;
    static constexpr int TYPE_CAI_DAN_BANG_BANG_TANG = 200005;
    static constexpr int TYPE_CAI_DAN_TOY_CAKE = 200006;
    static constexpr int TYPE_APPLE_WITH_CROWN = 200007;

    // Ids that no object carries and no rule tests (kept so the numbering stays whole).
    static constexpr int TYPE_MONEY = 2001;
    static constexpr int TYPE_SBALLOON = 2008;
    // With this one 2001 to 2009 are all taken, so the next free id of the family is 2010.
    static constexpr int TYPE_SLBALLOON = 2009;
    static constexpr int TYPE_JI_MU = 5001;
    static constexpr int TYPE_PAO_PAO_JI = 5002;
    static constexpr int TYPE_TENNIS_BALL = 5003;
    static constexpr int TYPE_RACE_CAR = 5004;
    static constexpr int TYPE_BAG = 6005;
    static constexpr int TYPE_TOY_PET = 6007;
    static constexpr int TYPE_BOOK = 6008;
    static constexpr int TYPE_SAN_WEN_YU = 7001;
    static constexpr int TYPE_BI_GUAN = 7005;
    static constexpr int TYPE_HAI_LUO = 7006;
    static constexpr int TYPE_SOLID_BOX1 = 7014;
    static constexpr int TYPE_SOLID_BOX2 = 7015;
    static constexpr int TYPE_DECO_FLOWER = 7019;
    static constexpr int TYPE_CHAN_ZI = 7020;
    static constexpr int TYPE_FLOWER = 9001;
    static constexpr int TYPE_FLOWERS = 9002;
    static constexpr int TYPE_SHUI_HU = 9005;
    static constexpr int TYPE_UMBRELLA = 10001;
    static constexpr int TYPE_XIANG_SHUI = 10002;
    static constexpr int TYPE_ZHI_JI_HE = 10003;
    static constexpr int TYPE_FOOD_C = 10004;
    static constexpr int TYPE_BAO_ZHEN = 10008;
    static constexpr int TYPE_CAI_DAN_FOOTBALL = 200001;
    static constexpr int TYPE_CAI_DAN_DIAMOND = 200002;
    static constexpr int TYPE_CAI_DAN_BAO_SHI = 200004;

    // Particle presets by name.
    static constexpr const char* PARTICLE_GAN_LAN_YOU = "particle_gan_lan_you";
    // These are plain character pointers: == between two of them compares addresses, so compare
    // the text through std::string.
    static constexpr const char* PARTICLE_RICE = "particle_rice";
    static constexpr const char* PARTICLE_SUGAR = "particle_sugar";
    static constexpr const char* PARTICLE_SALT = "particle_salt";
    static constexpr const char* PARTICLE_FAN_QIE = "particle_fan_qie";
    static constexpr const char* PARTICLE_WEI_ZENG = "particle_wei_zeng";
    static constexpr const char* PARTICLE_WATER = "particle_water";
    static constexpr const char* PARTICLE_HU_JIAO_FEN = "particle_hu_jiao_fen";
    static constexpr const char* PARTICLE_LA_JIAO_FEN = "particle_la_jiao_fen";
    static constexpr const char* PARTICLE_JIE_MO_FEN = "particle_jie_mo_fen";
    static constexpr const char* PARTICLE_MIAN_FEN = "particle_mian_fen";
    static constexpr const char* PARTICLE_MILK = "particle_milk";
    static constexpr const char* PARTICLE_HOT_AIR = "particle_hot_air";

    // The size must follow the list. One entry too many does not compile, but one too few leaves a
    // 0 at the end, and `isEatable(0)` would then be true. The order does not matter to the
    // search.
    static constexpr std::array<int, 22> EATABLE_TYPES = {
        TYPE_COOKED_FOOD, TYPE_BAI_LUO_BO,  TYPE_YANG_CONG,         TYPE_HAMBURGER,
        TYPE_SHU_TIAO,    TYPE_KE_LE,       TYPE_SHENG_CAI,         TYPE_BREAD,
        TYPE_APPLE,       TYPE_LEMON,       TYPE_ORANGLE,           TYPE_JUICE_BOTTLE,
        TYPE_ICECREAM,    TYPE_CAKE1,       TYPE_CAKE2,             TYPE_CAKE3,
        TYPE_CAKE4,       TYPE_CAI_DAN_TOY_CAKE, TYPE_CUP,          TYPE_CAI_DAN_ICECREAM,
        TYPE_CAI_DAN_BANG_BANG_TANG, TYPE_APPLE_WITH_CROWN};

    // Membership goes by the list alone, not by family or name: `TYPE_CUP` gives true, while
    // `TYPE_COFFEE_CUP` and `TYPE_PIZZA` give false.
    static bool isEatable(int type);
    // Both ends are included: 2002 and 2005 pass, 2006 does not. `TYPE_CAI_DAN_TOY_CAKE`, 200006,
    // is edible but is not a cake here.
    static bool isCake(int type) { return type >= TYPE_CAKE1 && type <= TYPE_CAKE4; }
};

}  // namespace app::vo
