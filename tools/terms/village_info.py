# The village info panel, the village name editor and the world map's village entry modal.

T("Village/Title_VilleInfo", "Village Info", "마을 정보", "Info del pueblo", "Info da vila", "Infos du village",
  "О деревне", "村の情報", "Dorfinfo", "村庄信息", "村莊資訊", "Köy bilgisi")
T("Village/Btn_Rename", "Rename", "이름 변경", "Renombrar", "Renomear", "Renommer", "Сменить", "名前変更",
  "Umbenennen", "改名", "改名", "Ad değiştir")
T("Village/Title_VilleName", "Village name", "마을 이름", "Nombre del pueblo", "Nome da vila", "Nom du village",
  "Название деревни", "村の名前", "Dorfname", "村庄名称", "村莊名稱", "Köy adı")
T("Village/Txt_BuildingScore", "Building score", "건물 점수", "Puntos de edificios", "Pontos de edifícios",
  "Score des bâtiments", "Очки зданий", "建物スコア", "Gebäudepunkte", "建筑分数", "建築分數", "Bina puanı")
T("Village/Txt_RatioView", "View", "경관", "Vistas", "Vista", "Vue", "Вид", "景観", "Aussicht", "景观", "景觀",
  "Manzara")
T("Village/Txt_RatioFood", "Food", "음식", "Comida", "Comida", "Repas", "Еда", "食事", "Essen", "食物", "食物",
  "Yemek")
T("Village/Txt_RatioClean", "Cleanliness", "청결", "Limpieza", "Limpeza", "Propreté", "Чистота", "清潔さ",
  "Sauberkeit", "清洁度", "清潔度", "Temizlik")
T("Village/Txt_TotalScore", "Total score", "총점", "Puntuación total", "Pontuação total", "Score total",
  "Общий счёт", "合計スコア", "Gesamtpunkte", "总分", "總分", "Toplam puan")
T("Village/Txt_LandUse", "Land in use", "토지 사용", "Terreno usado", "Terreno usado", "Terrain utilisé",
  "Занятая земля", "土地の使用", "Genutztes Land", "土地使用", "土地使用", "Kullanılan arazi")
# The heading over the cards of what the next village level brings; {[NextVilleLevel]} is that level.
T("UI/Title_NextLvUnlock", "New at level {[NextVilleLevel]}", "레벨 {[NextVilleLevel]}에서 해금",
  "Novedades en el nivel {[NextVilleLevel]}", "Novidades no nível {[NextVilleLevel]}",
  "Nouveau au niveau {[NextVilleLevel]}", "Новое на уровне {[NextVilleLevel]}", "レベル{[NextVilleLevel]}で解放",
  "Neu ab Stufe {[NextVilleLevel]}", "{[NextVilleLevel]}级解锁", "{[NextVilleLevel]}級解鎖",
  "{[NextVilleLevel]}. seviyede yeni")
T("Village/Desc_MaxLevelVille", "Your village has reached its top level!", "마을이 최고 레벨에 도달했어요!",
  "¡Tu pueblo ha llegado a su nivel máximo!", "Sua vila chegou ao nível máximo!",
  "Votre village a atteint son niveau maximum !", "Ваша деревня достигла высшего уровня!",
  "村が最高レベルに到達しました！", "Dein Dorf hat die höchste Stufe erreicht!", "你的村庄已达到最高等级！",
  "你的村莊已達到最高等級！", "Köyün en yüksek seviyeye ulaştı!")
T("Village/Txt_Workers", "Workers", "일꾼", "Obreros", "Operários", "Ouvriers", "Рабочие", "作業員", "Arbeiter",
  "工人", "工人", "İşçiler")
T("Village/Txt_Visitors", "Visitors", "방문객", "Visitantes", "Visitantes", "Visiteurs", "Гости", "観光客",
  "Besucher", "游客", "遊客", "Ziyaretçiler")
T("Village/Btn_EnterVille", "Enter", "입장", "Entrar", "Entrar", "Entrer", "Войти", "入る", "Betreten", "进入",
  "進入", "Gir")
