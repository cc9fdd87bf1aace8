# The level-up panel and the demolition confirmation of a placed building.

T("Village/Title_LevelUpBuilding", "Level Up", "레벨 업", "Subir de nivel", "Subir de nível", "Amélioration",
  "Повышение уровня", "レベルアップ", "Stufenaufstieg", "升级", "升級", "Seviye Atla")
T("Village/Btn_LevelUp", "Level Up", "레벨 업", "Subir", "Subir", "Améliorer", "Улучшить", "レベルアップ",
  "Aufwerten", "升级", "升級", "Yükselt")
T("Village/Btn_AutoSelect", "Auto Select", "자동 선택", "Elegir solo", "Escolher auto", "Choix auto",
  "Автовыбор", "自動選択", "Auto-Wahl", "自动选择", "自動選擇", "Otomatik Seç")
T("Village/Title_Demolish", "Demolish", "철거", "Demoler", "Demolir", "Démolir", "Снос", "取り壊し", "Abreißen",
  "拆除", "拆除", "Yık")
T("Village/Btn_Demolish", "Demolish", "철거", "Demoler", "Demolir", "Démolir", "Снести", "取り壊す", "Abreißen",
  "拆除", "拆除", "Yık")
