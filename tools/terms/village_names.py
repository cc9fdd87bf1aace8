# The first village's name in each language's own spelling, beside the other two in world_map.py;
# shown while the save still holds the village's first name.
# Languages: en, ko, es, pt, fr, ru, ja, de, zh-CN, zh-TW, tr.
T("WorldMap/Title_Tova", "Tova", "토바", "Tova", "Tova", "Tova", "Това", "トバ", "Tova", "托瓦", "托瓦", "Tova")
