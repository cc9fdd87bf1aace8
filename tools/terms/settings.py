# The settings screen: titles, switches, links, the cross-promotion titles (invented games of
# this game's maker) and the language reload question.

T("Config/Title_Settings", "Settings", "설정", "Ajustes", "Configurações", "Paramètres", "Настройки", "設定",
  "Einstellungen", "设置", "設定", "Ayarlar")
T("Config/Btn_Settings", "Settings", "설정", "Ajustes", "Ajustes", "Réglages", "Настройки", "設定", "Optionen",
  "设置", "設定", "Ayarlar")
T("Config/Btn_Close", "Close", "닫기", "Cerrar", "Fechar", "Fermer", "Закрыть", "閉じる", "Schließen", "关闭", "關閉",
  "Kapat")
T("Config/Btn_Confirm", "OK", "확인", "Aceptar", "OK", "OK", "ОК", "OK", "OK", "确定", "確定", "Tamam")
T("Config/Btn_Cancel", "Cancel", "취소", "Cancelar", "Cancelar", "Annuler", "Отмена", "キャンセル", "Abbrechen",
  "取消", "取消", "İptal")
T("Config/Title_Graphic", "Graphics", "그래픽", "Gráficos", "Gráficos", "Graphismes", "Графика", "グラフィック",
  "Grafik", "画质", "畫質", "Grafik")
T("Config/Title_Alarm", "Notifications", "알림", "Notificaciones", "Notificações", "Notifications", "Уведомления",
  "通知", "Benachrichtigungen", "通知", "通知", "Bildirimler")
T("Config/Title_Music", "Music", "음악", "Música", "Música", "Musique", "Музыка", "音楽", "Musik", "音乐", "音樂", "Müzik")
T("Config/Title_Sound", "Sound effects", "효과음", "Efectos", "Efeitos", "Effets sonores", "Звуки", "効果音",
  "Soundeffekte", "音效", "音效", "Ses efektleri")
T("Config/Title_Vibration", "Vibration", "진동", "Vibración", "Vibração", "Vibration", "Вибрация", "振動",
  "Vibration", "振动", "震動", "Titreşim")
T("Config/Title_On", "ON", "켜기", "SÍ", "LIGADO", "OUI", "ВКЛ", "オン", "AN", "开", "開", "AÇIK")
T("Config/Title_Off", "OFF", "끄기", "NO", "DESLIGADO", "NON", "ВЫКЛ", "オフ", "AUS", "关", "關", "KAPALI")
T("Config/Btn_Achievement", "Achievements", "업적", "Logros", "Conquistas", "Succès", "Достижения", "実績",
  "Erfolge", "成就", "成就", "Başarılar")
T("Config/Btn_Leaderboard", "Leaderboards", "순위표", "Clasificación", "Classificação", "Classements", "Рейтинги",
  "ランキング", "Bestenlisten", "排行榜", "排行榜", "Sıralamalar")
T("Config/Btn_Social", "Community", "커뮤니티", "Comunidad", "Comunidade", "Communauté", "Сообщество",
  "コミュニティ", "Community", "社区", "社群", "Topluluk")
T("Config/Btn_Photos", "Photos", "사진", "Fotos", "Fotos", "Photos", "Фото", "写真", "Fotos", "照片", "照片",
  "Fotoğraflar")
T("Config/Btn_Videos", "Videos", "영상", "Vídeos", "Vídeos", "Vidéos", "Видео", "動画", "Videos", "视频", "影片",
  "Videolar")
T("Config/Btn_MusicLink", "Soundtrack", "사운드트랙", "Banda sonora", "Trilha sonora", "Bande-son", "Саундтрек",
  "サウンドトラック", "Soundtrack", "原声", "原聲", "Film müziği")
T("Config/Btn_Coupon", "Coupon", "쿠폰", "Cupón", "Cupom", "Coupon", "Купон", "クーポン", "Gutschein", "兑换码",
  "兌換碼", "Kupon")
T("Config/Btn_CloudSave", "Cloud save", "클라우드 저장", "Guardar en la nube", "Salvar na nuvem",
  "Sauvegarde en ligne", "Сохранить в облако", "クラウド保存", "Cloud-Speichern", "云端保存", "雲端儲存",
  "Buluta kaydet")
T("Config/Btn_CloudLoad", "Cloud load", "클라우드 불러오기", "Cargar de la nube", "Carregar da nuvem",
  "Charger en ligne", "Загрузить из облака", "クラウド読込", "Cloud-Laden", "云端读取", "雲端讀取",
  "Buluttan yükle")
T("Config/Desc_SceneReload", "Change the language? The game goes back to the world map.",
  "언어를 바꿀까요? 월드맵으로 돌아갑니다.", "¿Cambiar el idioma? El juego volverá al mapa del mundo.",
  "Mudar o idioma? O jogo voltará ao mapa-múndi.", "Changer de langue ? Le jeu revient à la carte du monde.",
  "Сменить язык? Игра вернётся на карту мира.", "言語を変更しますか？ワールドマップに戻ります。",
  "Sprache ändern? Das Spiel kehrt zur Weltkarte zurück.", "要更改语言吗？游戏将返回世界地图。",
  "要變更語言嗎？遊戲將返回世界地圖。", "Dil değiştirilsin mi? Oyun dünya haritasına döner.")
T("Config/Title_MoreGames", "More games from Vorel", "Vorel의 다른 게임", "Más juegos de Vorel",
  "Mais jogos da Vorel", "Autres jeux de Vorel", "Другие игры Vorel", "Vorelのほかのゲーム", "Mehr Spiele von Vorel",
  "Vorel的更多游戏", "Vorel的更多遊戲", "Vorel'in diğer oyunları")
T("UI/Btn_Weather", "Weather", "날씨", "Tiempo", "Clima", "Météo", "Погода", "天気", "Wetter", "天气", "天氣", "Hava")

# The cross-promoted titles: made-up games, kept in English in every language.
for n, title in enumerate(["Harbour Lights", "Pocket Orchard", "Lantern Valley", "Tidepool Tales", "Cloud Bakery",
                           "Meadow Rails", "Star Ferry"], start=1):
    T("Config/Title_VorelGame%d" % n, *([title] * 11))
