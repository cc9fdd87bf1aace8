# The cloud save's start-up question on the world map: its two answers.

T("UI/Btn_DataConflictLoad", "Load saved game", "저장 데이터 불러오기", "Cargar partida", "Carregar jogo",
  "Charger la partie", "Загрузить", "データを読み込む", "Spielstand laden", "读取存档", "讀取存檔", "Kaydı yükle")
T("UI/Btn_DataConflictKeep", "Keep this game", "현재 게임 유지", "Seguir con esta", "Manter este jogo",
  "Garder ce jeu", "Оставить эту", "このまま続ける", "Dieses behalten", "保留当前", "保留目前", "Bunu koru")
