# The finish button of a finished timer and the hint over the tiles a beginner may build on.
# Languages: en, ko, es, pt, fr, ru, ja, de, zh-CN, zh-TW, tr.

T("UI/Btn_TimerDone", "Done!", "완료!", "¡Listo!", "Pronto!", "Terminé !", "Готово!", "完了！", "Fertig!", "完成！",
  "完成！", "Bitti!")
T("Village/Title_TapMarkedTile", "Tap a marked tile to build!", "표시된 땅을 눌러 건물을 지으세요!",
  "¡Toca una casilla marcada para construir!", "Toque num terreno marcado para construir!",
  "Touchez une case marquée pour construire !", "Нажмите на отмеченный участок, чтобы строить!",
  "印のついた土地をタップして建てよう！", "Tippe auf ein markiertes Feld, um zu bauen!", "点击标记的地块来建造！",
  "點擊標記的地塊來建造！", "İnşa etmek için işaretli bir alana dokun!")
