# The first village's name in each language's own spelling, beside the other two in world_map.py;
# shown while the save still holds the village's first name.
# Languages: en, ko, es, pt, fr, ru, ja, de, zh-CN, zh-TW, tr.
T("WorldMap/Title_Tova", "Tova", "토바", "Tova", "Tova", "Tova", "Това", "トバ", "Tova", "托瓦", "托瓦", "Tova")

# A building's height with each language's unit; "{0}" is the number.
T("UI/Height_Meters", "{0}m", "{0}m", "{0} m", "{0} m", "{0} m", "{0} м", "{0}m", "{0} m", "{0}米", "{0}公尺", "{0} m")
