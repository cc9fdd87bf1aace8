# The building collection and its building-info screen.

T("UI/Title_Collection", "Building album", "건물 도감", "Álbum de edificios", "Álbum de edifícios",
  "Album des bâtiments", "Альбом зданий", "建物図鑑", "Gebäudealbum", "建筑图鉴", "建築圖鑑", "Bina albümü")
T("UI/Title_CollectCount", "Collected", "수집", "Reunidos", "Coletados", "Collectés", "Собрано", "収集", "Gesammelt",
  "已收集", "已收集", "Toplanan")
T("UI/Title_StarCount", "Stars", "별", "Estrellas", "Estrelas", "Étoiles", "Звёзды", "スター", "Sterne", "星星",
  "星星", "Yıldız")
T("UI/Title_NotCollected", "Not yet", "미수집", "Aún no", "Ainda não", "Pas encore", "Ещё нет", "未収集", "Noch nicht",
  "未收集", "未收集", "Henüz yok")
