# Terms of the backend connection: the update screen and the world map's online menu.

T("UI/Desc_UpdateRequired",
  "A new version of the game is out. Please update to keep playing.",
  "새 버전이 출시되었습니다. 계속 플레이하려면 업데이트해 주세요.",
  "Hay una nueva versión del juego. Actualiza para seguir jugando.",
  "Há uma nova versão do jogo. Atualize para continuar jogando.",
  "Une nouvelle version du jeu est disponible. Mettez-le à jour pour continuer à jouer.",
  "Вышла новая версия игры. Обновите её, чтобы продолжить.",
  "新しいバージョンが公開されました。プレイを続けるにはアップデートしてください。",
  "Eine neue Version des Spiels ist da. Bitte aktualisiere, um weiterzuspielen.",
  "游戏有新版本了。请更新后继续游戏。",
  "遊戲有新版本了。請更新後繼續遊戲。",
  "Oyunun yeni sürümü çıktı. Oynamaya devam etmek için lütfen güncelle.")
T("UI/Title_UpdateRequired", "Update", "업데이트", "Actualización", "Atualização", "Mise à jour", "Обновление",
  "アップデート", "Update", "更新", "更新", "Güncelleme")
T("UI/Btn_Update", "Update now", "지금 업데이트", "Actualizar", "Atualizar", "Mettre à jour", "Обновить",
  "今すぐアップデート", "Jetzt aktualisieren", "立即更新", "立即更新", "Şimdi güncelle")
T("UI/Title_DataConfliction", "Saved game found", "저장 데이터 발견", "Partida guardada encontrada",
  "Jogo salvo encontrado", "Sauvegarde trouvée", "Найдено сохранение", "セーブデータがあります",
  "Spielstand gefunden", "发现存档", "發現存檔", "Kayıt bulundu")
T("UI/Menu_Mailbox", "Mail", "우편함", "Correo", "Correio", "Courrier", "Почта", "メール", "Post", "邮箱", "郵箱", "Posta")
T("UI/Menu_Notice", "News", "소식", "Noticias", "Notícias", "Actus", "Новости", "お知らせ", "News", "公告", "公告",
  "Haberler")
