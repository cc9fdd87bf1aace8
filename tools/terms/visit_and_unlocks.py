# The world map's village entrances: the notice of a village the island has not reached yet.

T("SpecialBld/Desc_UnlockIslandLevel", "Opens at island level", "섬 레벨에서 열려요", "Se abre en el nivel de la isla",
  "Abre no nível da ilha", "S'ouvre au niveau de l'île", "Откроется на уровне острова", "島レベルで解放",
  "Öffnet ab Inselstufe", "岛屿等级解锁", "島嶼等級解鎖", "Ada seviyesinde açılır")
