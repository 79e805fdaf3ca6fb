#!/usr/bin/env python3
"""Writes the balance tables in assets/tables/ from the numbers below.

Run from the repository root: python3 tools/make_tables.py. The generated JSON is committed;
change the numbers here, run again and commit both. Big numbers are written as strings of digits.
"""
import json
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "tables")

# ---- options: id = position + 1 (0 is "no option") ------------------------------------------
ADD = ["MISSILE_DMG_PER", "MISSILE_DMG_PER_FINAL", "MISSILE_DMG_PER_BY_UNIT", "MISSILE_CRITICAL_PER",
       "MISSILE_CRITICAL_DMG_PER", "HUMAN_UPGRADE_DISCOUNT", "Mechanin_UPGRADE_DISCOUNT",
       "Air_UPGRADE_DISCOUNT", "ATTACK_PER_Enemy_Count", "DMG_PLUS_PER_ALL_TARGET",
       "DMG_PLUS_PER_NORMAL_TARGET", "DMG_PLUS_PER_ALL", "Hellsteon_Bonus", "Dungeon_A_boss_ADD_DMG_PER",
       "Dungeon_B_boss_ADD_DMG_PER", "Dungeon_D_boss_ADD_DMG_PER", "Diablo_Hurt_PER",
       "SKILL_after_ACTION_MAN_PER", "SKILL_after_COOL_RESET_PER", "CoolReset_Discount", "Golrem_Per",
       "BoxFairy_PER_DOUBLE", "Gold_Mineral_PER", "Boss_Helath_Minus", "Boss_Save_Gold", "Boss_P_stone",
       "JUST_KILL_20", "PIERCING_ATTACK", "Portal_Parts_Drop_Per", "QUEST_REWARD_PER",
       "Bazuka_compo_double_Per", "Building_Point_double_Per", "NO_ADS_Per", "DUNGEON_KEY_DOUBLE_PER",
       "Booster_DOUBLE_PER", "Fairy_Wood_Box_Per", "Fairy_Suply_Box_Per", "BUHAL_SAVE_LV",
       "Price_Discount_Misile", "Price_Free_Misile", "Price_Discount_Unit", "Price_Free_Unit",
       "Portal_Add_Effective", "Artifact_Effect", "Bazuka_Compo_Bonus", "AUTOShot_delay",
       "Booster_ADD_Time", "Dungeon_E_Play_time"]
TRUNC_FLOAT = ["GOLD_BONUS_PER_NORMAL", "GOLD_BONUS_PER_GOLREM", "GOLD_BONUS_PER_BOSS", "GOLD_BONUS_PER_ALL",
               "GOLD_BONUS_PER_COMEBACK", "GOLD_BONUS_PER_BOX", "CRYSTAL_BONUS_PER", "HUMAN_ATTACK_PER",
               "Mechanin_ATTACK_PER", "Air_ATTACK_PER", "All_UNIT_ATTACK_PER", "ATTACK_PER_Artifact_Count",
               "ATTACK_PER_Star_Count", "DMG_PLUS_PER_BOSS_TARGET", "DMG_PLUS_PER_GOLREM_TARGET",
               "DMG_PLUS_PER_Portal_TARGET", "DMG_PLUS_PER_DUNGEON_BOSS_TARGET", "Portal_Helath_Minus",
               "ALL_SKILL_Cooltime_Minus", "ALL_SKILL_Effectivetime"]
INT = ["SteamPACK_Need_tap", "SteamPACK_Fin_Boom", "Stage_Skip", "FAIRY_URANUM", "FAIRY_Boom",
       "COUNT_for_Doubleshot", "COUNT_for_SteamPack", "COUNT_Boom_five", "COUNT_BigShot", "ADD_small_Missile",
       "ADD_Doubleshot_missile"]
assert (len(ADD), len(TRUNC_FLOAT), len(INT)) == (48, 20, 11)


def option_names():
    names = [None] * 114
    names[0:48] = ADD
    names[48:54] = TRUNC_FLOAT[:6]
    names[54:56] = ["UNUSED_54", "UNUSED_55"]
    names[56:70] = TRUNC_FLOAT[6:]
    names[70:81] = INT
    names[81:87] = ["TIERUP_DISCOUNT_R%d" % r for r in range(6)]
    names[87:90] = ["SKILL_VALUE_%d" % k for k in range(3)]
    names[90:94] = ["PORTAL_EFFECT_C%d" % c for c in range(4)]
    names[94:108] = (["SKILL_VALUE_%d" % k for k in range(3, 6)] + ["SKILL_COOL_%d" % k for k in range(6)]
                     + ["SKILL_TIME_%d" % k for k in range(1, 6)])
    names[108:114] = ["UNIT_DMG", "UNIT_ATTACK_SPEED", "UNIT_CRITICAL", "DMG_PER_ARTIFACT_FINAL", "GAME_SPEED",
                      "STEAMPACK_TIME"]
    assert None not in names and len(set(names)) == 114
    return names


OPTIONS = option_names()


def options():
    return [{"id": i + 1, "name": n} for i, n in enumerate(OPTIONS)]


# ---- units: 9 units, then their super forms at the same kind and buffs -----------------------
LV_POINT = [10, 25, 50, 100, 200, 300, 500, 750, 1000]
UNITS = [  # name, kind, damage, attack speed, missile fired
    ("Rifleman", "HUMAN", 10, 1.0, 0), ("Walker", "MECHANIC", 25, 1.5, 1), ("Drone", "AIR", 60, 0.8, 2),
    ("Sniper", "HUMAN", 150, 2.0, 3), ("Tank", "MECHANIC", 400, 1.8, 4), ("Gunship", "AIR", 1000, 1.2, 5),
    ("Grenadier", "HUMAN", 2500, 1.5, 6), ("Titan", "MECHANIC", 6000, 2.0, 7), ("Bomber", "AIR", 15000, 1.6, 8)]
KIND_ATTACK = {"HUMAN": "HUMAN_ATTACK_PER", "MECHANIC": "Mechanin_ATTACK_PER", "AIR": "Air_ATTACK_PER"}
SUPER_DAMAGE_FACTOR = 2  # a super form must out-hit its base unit's last level


def unit_buffs(kind):
    names = ["UNIT_DMG", "UNIT_ATTACK_SPEED", "UNIT_DMG", KIND_ATTACK[kind], "UNIT_CRITICAL", "UNIT_DMG",
             "GOLD_BONUS_PER_ALL", "All_UNIT_ATTACK_PER", "MISSILE_DMG_PER_BY_UNIT"]
    values = [10, 5, 20, 5, 5, 50, 10, 10, 5]
    row = {}
    for p, n, v in zip(LV_POINT, names, values):
        row["buff_%d" % p] = n
        row["buff_value_%d" % p] = v
    return row


def units():
    rows = []
    for super_form in (False, True):
        for u, (name, kind, dmg, speed, missile) in enumerate(UNITS):
            factor = SUPER_DAMAGE_FACTOR if super_form else 1
            row = {"name": ("Super " if super_form else "") + name, "dmg": str(dmg * factor),
                   "tier_plus": str(dmg * factor // 10), "atk_type": missile, "atk_speed": speed,
                   "fix_dps": "0", "kind": kind, "tierup_price": str(1000 * (u + 1) * factor)}
            row.update(unit_buffs(kind))
            rows.append(row)
    return rows


# ---- missiles: 6 rarity bands of 10 --------------------------------------------------------
SECOND_OPTIONS = ["MISSILE_CRITICAL_PER", "GOLD_BONUS_PER_NORMAL", "DMG_PLUS_PER_BOSS_TARGET",
                  "MISSILE_CRITICAL_DMG_PER", "DMG_PLUS_PER_NORMAL_TARGET", "GOLD_BONUS_PER_BOSS",
                  "DMG_PLUS_PER_Portal_TARGET", "Golrem_Per", "HUMAN_ATTACK_PER", "Air_ATTACK_PER"]
THIRD_OPTIONS = ["DMG_PLUS_PER_ALL_TARGET", "Mechanin_ATTACK_PER", "All_UNIT_ATTACK_PER", "Booster_ADD_Time",
                 "Price_Discount_Misile"]
BOX_OPTIONS = ["GOLD_BONUS_PER_ALL", "DMG_PLUS_PER_ALL_TARGET", "MISSILE_DMG_PER", "All_UNIT_ATTACK_PER",
               "CRYSTAL_BONUS_PER"]


def missiles():
    rows = []
    for i in range(60):
        r, k = divmod(i, 10)
        step = r + 1
        row = {"kind": "SPECIAL" if k == 9 else "NORMAL", "speed": 8.0 + r, "rare": r,
               "equip_a": "MISSILE_DMG_PER", "equip_a_value": 5 * step, "equip_a_plus": step,
               "equip_b": SECOND_OPTIONS[k], "equip_b_value": 2 * step, "equip_b_plus": 0.5 * step,
               "equip_c": THIRD_OPTIONS[k % 5] if r >= 2 else "", "equip_c_value": step if r >= 2 else 0,
               "equip_c_plus": 0.25 * step if r >= 2 else 0,
               "box_a": BOX_OPTIONS[k % 5], "box_a_value": step, "box_a_plus": 0.5 * step,
               "box_b": BOX_OPTIONS[(k + 1) % 5] if r >= 1 else "", "box_b_value": step if r >= 1 else 0,
               "box_b_plus": 0.25 * step if r >= 1 else 0,
               "box_c": BOX_OPTIONS[(k + 2) % 5] if r >= 3 else "", "box_c_value": step if r >= 3 else 0,
               "box_c_plus": 0.25 * step if r >= 3 else 0}
        rows.append(row)
    return rows


def rarity():
    # Row t: the parts that tier step t needs, for rarities 1 to 5 (rarity 0 needs none).
    return [{"need_%d" % b: (t + 1) * (b + 1) for b in range(1, 6)} for t in range(20)]


def launcher_parts():
    parts = [("MISSILE_DMG_PER", 5), ("MISSILE_CRITICAL_PER", 2), ("MISSILE_CRITICAL_DMG_PER", 5),
             ("GOLD_BONUS_PER_ALL", 3), ("DMG_PLUS_PER_BOSS_TARGET", 4), ("All_UNIT_ATTACK_PER", 3),
             ("Bazuka_Compo_Bonus", 2), ("DMG_PLUS_PER_ALL_TARGET", 2)]
    return [{"option": o, "value": v} for o, v in parts]


def skills():
    # big shot (no duration), then five timed skills
    rows = [(60, 0, 500, 50), (90, 10, 20, 2), (120, 15, 30, 3), (45, 8, 10, 1), (150, 20, 50, 5),
            (100, 12, 25, 2)]
    return [{"cool": c, "remain_time": t, "value": v, "value_plus": vp, "price": str(1000 * (s + 1)),
             "price_plus": "0", "max_lv": 30} for s, (c, t, v, vp) in enumerate(rows)]


# ---- monsters, groups and stages -----------------------------------------------------------
THEMES = 5


def monsters():
    rows = []
    normals = [("Slime", 80, 1.2, 4, 1), ("Goblin", 100, 1.6, 3, 0), ("Ogre", 140, 1.0, 2, 0)]
    theme_names = ["Field", "Desert", "Ice", "Volcano", "Void"]
    for t in range(THEMES):
        for name, hp, speed, group, rnd in normals:
            rows.append({"name": "%s %s" % (theme_names[t], name), "hp": str(hp + 10 * t), "speed": speed,
                         "gold": "1", "group_size": group, "random_pos": rnd})
    for t in range(THEMES):
        rows.append({"name": "%s Boss" % theme_names[t], "hp": str(300 + 100 * t), "speed": 0.6, "gold": "10",
                     "group_size": 1, "random_pos": 0})
    specials = [("Wave Portal", 200, 0.0), ("Mineral Golem", 500, 0.8), ("Gold Golem", 800, 0.8),
                ("Dungeon Guardian", 1000, 0.5), ("Outsider", 150, 1.4), ("Wall", 2000, 0.0)]
    for name, hp, speed in specials:
        rows.append({"name": name, "hp": str(hp), "speed": speed, "gold": "5", "group_size": 1, "random_pos": 0})
    assert len(rows) == 26
    return rows


def monster_groups():
    return [{"boss_id": 15 + t, "monster_ids": [3 * t, 3 * t + 1, 3 * t + 2]} for t in range(THEMES)]


def stages():
    return [{"theme": (i // 2) % THEMES, "enemy_delay": round(2.0 - 0.01 * i, 2), "hp": str(20 * (i + 1)),
             "hp_per_lv": str(2 * (i + 1)), "gold": str(3 + i)} for i in range(100)]


# ---- achievements and sub-quests -------------------------------------------------------------
# Achievement 0 has no goal (no screen shows it); 1 to 16 count one lifetime counter each, five
# levels apiece, paying uranium.
ACHIEVEMENT_GOALS = [
    ("ALL_TAP", [100, 1000, 10000, 100000, 1000000]),
    ("ALL_MINERAL", [10 ** 3, 10 ** 6, 10 ** 9, 10 ** 12, 10 ** 15]),
    ("ALL_GAS", [100, 1000, 10000, 100000, 1000000]),
    ("ALL_P_STONE", [10, 100, 1000, 10000, 100000]),
    ("ARTIFACT_COUNT", [1, 5, 10, 15, 20]),
    ("BEST_LV", [50, 100, 300, 1000, 2000]),
    ("ALL_PLAYTIME", [600, 3600, 36000, 360000, 3600000]),
    ("ALL_MISSILE_COUNT", [5, 10, 20, 40, 60]),
    ("ALL_KILL", [100, 1000, 10000, 100000, 1000000]),
    ("ALL_BOSSKILL", [10, 50, 100, 500, 1000]),
    ("ALL_DUNGEON_CLEAR", [1, 10, 50, 100, 500]),
    ("ALL_SKILL_USE", [10, 100, 500, 1000, 5000]),
    ("ALL_FAIRY", [10, 50, 100, 500, 1000]),
    ("ALL_DROPPORT", [1, 3, 10, 30, 100]),
    ("ALL_PROMOTE", [1, 5, 20, 50, 100]),
    ("ALL_HIDDEN", [1, 2, 3, 4, 5]),
]
ACHIEVEMENT_REWARDS = [10, 20, 50, 100, 200]
assert len(ACHIEVEMENT_GOALS) + 1 == 17


def achievements():
    rows = [{"arch_no": 0, "level": 0, "goal": "NONE", "target": "0", "reward_type": "MEDAL", "reward_value": "0"}]
    for n, (goal, targets) in enumerate(ACHIEVEMENT_GOALS, start=1):
        for level, (target, reward) in enumerate(zip(targets, ACHIEVEMENT_REWARDS)):
            rows.append({"arch_no": n, "level": level, "goal": goal, "target": str(target), "reward_type": "MEDAL",
                         "reward_value": str(reward)})
    return rows


SUBQUEST_GOALS = [("NOW_TAP", [200, 500, 1000]), ("NOW_KILL", [100, 300, 600]), ("NOW_BOSSKILL", [3, 5, 10]),
                  ("NOW_PLAYTIME", [300, 600, 1200]), ("NOW_SKILL_USE", [5, 10, 20]), ("NOW_FARIY", [2, 4, 6]),
                  ("NOW_DROPPORT", [1, 2, 3])]
FIRST_QUEST_BOX = 2  # the shop's ordinary boxes


def subquest_reward(i, step):
    word = ["BOX", "P_STONE", "MEDAL", "STAR"][i % 4]
    value = {"BOX": FIRST_QUEST_BOX + step, "P_STONE": 10 * (step + 1), "MEDAL": 5 * (step + 1), "STAR": 1}[word]
    return word, str(value)


def subquests():
    rows = []
    for goal, targets in SUBQUEST_GOALS:
        for step, target in enumerate(targets):
            word, value = subquest_reward(len(rows), step)
            rows.append({"goal": goal, "target": str(target), "reward_type": word, "reward_value": value})
    return rows


# ---- artifacts ------------------------------------------------------------------------------
# (first buff, base, growth per level), second buff or None; the second buff grows with
# Artifact_Effect, so it stays small.
ARTIFACTS = [
    (("MISSILE_DMG_PER", 10, 2), ("GOLD_BONUS_PER_ALL", 2, 0.5)),
    (("GOLD_BONUS_PER_ALL", 10, 2), None),
    (("MISSILE_CRITICAL_PER", 1, 0.25), ("MISSILE_CRITICAL_DMG_PER", 5, 1)),
    (("All_UNIT_ATTACK_PER", 10, 2), None),
    (("HUMAN_ATTACK_PER", 10, 2), ("Golrem_Per", 1, 0.25)),
    (("Mechanin_ATTACK_PER", 10, 2), None),
    (("Air_ATTACK_PER", 10, 2), ("DMG_PLUS_PER_NORMAL_TARGET", 2, 0.5)),
    (("DMG_PLUS_PER_BOSS_TARGET", 10, 2), None),
    (("CRYSTAL_BONUS_PER", 5, 1), ("GOLD_BONUS_PER_BOSS", 5, 1)),
    (("Boss_Save_Gold", 5, 1), None),
    (("Booster_ADD_Time", 1, 0.25), ("Booster_DOUBLE_PER", 1, 0.25)),
    (("ALL_SKILL_Cooltime_Minus", 1, 0.25), None),
    (("Price_Discount_Unit", 1, 0.25), ("Price_Discount_Misile", 1, 0.25)),
    (("Fairy_Wood_Box_Per", 2, 0.5), None),
    (("QUEST_REWARD_PER", 5, 1), ("Portal_Parts_Drop_Per", 1, 0.25)),
    (("Artifact_Effect", 1, 0.5), None),
    (("DMG_PLUS_PER_GOLREM_TARGET", 10, 2), ("GOLD_BONUS_PER_GOLREM", 5, 1)),
    (("DMG_PLUS_PER_Portal_TARGET", 10, 2), None),
    (("MISSILE_DMG_PER_FINAL", 5, 1), ("ATTACK_PER_Artifact_Count", 1, 0.25)),
    (("DMG_PER_ARTIFACT_FINAL", 5, 1), None),
]
ARTIFACT_MAX_LV = 100
# Special artifacts: ten levels each, one part a level.
DIABLO_ARTIFACTS = [
    (("DMG_PLUS_PER_ALL", 5, 0), None),
    (("Diablo_Hurt_PER", 5, 2), None),
    (("Dungeon_A_boss_ADD_DMG_PER", 10, 5), None),
    (("Dungeon_B_boss_ADD_DMG_PER", 10, 5), None),
    (("Dungeon_D_boss_ADD_DMG_PER", 10, 5), None),
    (("DMG_PLUS_PER_DUNGEON_BOSS_TARGET", 10, 5), ("Hellsteon_Bonus", 5, 2)),
    (("Hellsteon_Bonus", 10, 5), None),
    (("Dungeon_E_Play_time", 2, 1), ("DMG_PLUS_PER_ALL", 2, 0)),
]
DIABLO_MAX_LV = 10


def artifact_rows(table, max_lv):
    rows = []
    for (a, a_value, a_plus), b in table:
        b_name, b_value, b_plus = b if b else ("", 0, 0)
        rows.append({"lvup_price": "10", "lvup_price_plus": "5", "buff_a": a, "buff_a_value": a_value,
                     "buff_a_plus": a_plus, "buff_b": b_name, "buff_b_value": b_value, "buff_b_plus": b_plus,
                     "max_lv": max_lv})
    return rows


def artifacts():
    return artifact_rows(ARTIFACTS, ARTIFACT_MAX_LV)


def diablo_artifacts():
    return artifact_rows(DIABLO_ARTIFACTS, DIABLO_MAX_LV)


# ---- boxes: the fairy's two, five shop kinds, the dark box ------------------------------------
# name, price, P-stones [min, max), then up to four lines (first missile ID, end ID, parts); the
# missiles of rarity r are the IDs 10r to 10r + 9.
BOXES = [
    ("Wood Box", 0, 1, 4, [(0, 10, 2)]),
    ("Supply Box", 0, 2, 6, [(0, 10, 3), (10, 20, 1)]),
    ("Bronze Box", 100, 5, 11, [(0, 20, 5), (10, 30, 2)]),
    ("Silver Box", 300, 10, 21, [(0, 30, 8), (10, 30, 4), (20, 40, 2)]),
    ("Gold Box", 1000, 20, 41, [(10, 30, 10), (20, 40, 5), (30, 50, 2)]),
    ("Platinum Box", 3000, 40, 81, [(20, 40, 12), (30, 50, 6), (40, 60, 1)]),
    ("Legend Box", 10000, 80, 151, [(30, 50, 15), (40, 60, 5), (40, 60, 3), (50, 60, 1)]),
    ("Dark Box", 5000, 50, 101, [(40, 60, 5), (50, 60, 2)]),
]


def boxes():
    rows = []
    for name, price, stone_min, stone_max, lines in BOXES:
        row = {"name": name, "price": price, "stone_min": stone_min, "stone_max": stone_max}
        for letter, line in zip("abcd", lines + [(0, 0, 0)] * (4 - len(lines))):
            row.update({letter + "_from": line[0], letter + "_to": line[1], letter + "_value": line[2]})
        rows.append(row)
    return rows


# ---- dungeons: ten a chapter, ending on the fourth mode; lap-time rewards by goal -----------
DUNGEON_TYPES = [1, 2, 3, 1, 2, 3, 1, 2, 3, 4]
RANDOM_BUILDING = 7


def dungeons():
    return [{"building_type": i if i < RANDOM_BUILDING else RANDOM_BUILDING, "dungeon_type": t,
             "stage_hp": 20 * (i + 1), "reward_a_type": "BUILDING", "reward_a_value": "1", "reward_a_plus": "0",
             "reward_b_type": "P_STONE", "reward_b_value": str(10 * (i + 1)), "reward_b_plus": str(5 * (i + 1))}
            for i, t in enumerate(DUNGEON_TYPES)]


def dungeon_rewards():
    # The best lap earns the richest boxes; counts grow with the goal.
    rows = []
    for g in range(50):
        tiers = [(6, 1 + g // 10), (5, 1 + g // 10), (4, 1 + g // 5), (3, 2 + g // 5), (2, 3 + g // 5)]
        row = {}
        for letter, (kind, count) in zip("abcde", tiers):
            row.update({letter + "_id": kind, letter + "_value": count})
        rows.append(row)
    return rows


TABLES = {"options": options, "units": units, "missiles": missiles, "rarity": rarity,
          "launcher_parts": launcher_parts, "skills": skills, "monsters": monsters,
          "monster_groups": monster_groups, "stages": stages, "achievements": achievements,
          "subquests": subquests, "artifacts": artifacts, "diablo_artifacts": diablo_artifacts, "boxes": boxes,
          "dungeons": dungeons, "dungeon_rewards": dungeon_rewards}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in TABLES.items():
        with open(os.path.join(OUT, name + ".json"), "w") as f:
            json.dump(make(), f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
