#!/usr/bin/env python3
"""Writes data/Localization/Terms.csv, the game's table of player-visible terms.

The table has a "Key" column and one column per language in the game's order (1 en-US, 2 ko,
3 es-ES, 4 pt-BR, 5 fr-FR, 6 ru, 7 ja, 8 de-DE, 9 zh-CN, 10 zh-TW, 11 tr). Every term has text in
every language: the table is refused (not written, --check fails) while a cell is empty, a
translation loses or adds a placeholder of the English text, or a text holds a character its
language's font ("System/GlobalFont", files in data/Fonts/fonts.json) has no glyph for.

Edit the TERMS below, then run
    python3 tools/make_terms.py           # rewrite the table
    python3 tools/make_terms.py --check   # exit 1 when the table is not what this script writes
and commit both this script and the table. Placeholders such as {[FriendNick]} are filled by the
game's parameter provider; keep them as written in every language.
"""
import csv
import io
import json
import pathlib
import re
import struct
import sys

LANGUAGES = ["en-US", "ko", "es-ES", "pt-BR", "fr-FR", "ru", "ja", "de-DE", "zh-CN", "zh-TW", "tr"]
OUT = pathlib.Path(__file__).resolve().parent.parent / "data" / "Localization" / "Terms.csv"

TERMS = []  # (key, [11 texts])


def T(key, en, ko="", es="", pt="", fr="", ru="", ja="", de="", zh_cn="", zh_tw="", tr=""):
    TERMS.append((key, [en, ko, es, pt, fr, ru, ja, de, zh_cn, zh_tw, tr]))


# ---- System: fonts by language, and each language's name as its option shows it
T("System/SingleFont", "DejaVuSans", "DejaVuSans", "DejaVuSans", "DejaVuSans", "DejaVuSans", "DejaVuSans",
  "DejaVuSans", "DejaVuSans", "DejaVuSans", "DejaVuSans", "DejaVuSans")
T("System/GlobalFont", "DejaVuSans", "NotoSansCJK", "DejaVuSans", "DejaVuSans", "DejaVuSans", "DejaVuSans",
  "NotoSansCJK", "DejaVuSans", "NotoSansCJK", "NotoSansCJK", "DejaVuSans")
# The settings' language labels, exactly as the option shows them (the Russian one starts with a Latin P).
T("System/LanguageName", "English", "한국어", "Español", "Português", "Français", "Pусский", "日本語", "Deutsche",
  "简体中文", "繁體中文", "Türkçe")

# ---- UI: units, levels, building types
T("UI/Day_Short", "d", "일", "d", "d", "j", "д", "日", "T", "天", "天", "g")
T("UI/Hour_Short", "h", "시간", "h", "h", "h", "ч", "時間", "Std.", "小时", "小時", "sa")
T("UI/Minute_Short", "m", "분", "min", "min", "min", "мин", "分", "Min.", "分钟", "分鐘", "dk")
T("UI/Second", "sec", "초", "s", "s", "s", "с", "秒", "Sek.", "秒", "秒", "sn")
T("UI/Level_Full", "Level", "레벨", "Nivel", "Nível", "Niveau", "Уровень", "レベル", "Stufe", "等级", "等級", "Seviye")
T("UI/Level_Short", "Lv", "Lv", "Nv", "Nv", "Niv", "Ур", "Lv", "St", "Lv", "Lv", "Sv")
T("UI/MaxLevel", "MAX", "MAX", "MÁX.", "MÁX.", "MAX", "МАКС.", "MAX", "MAX", "满级", "滿級", "MAKS.")
T("UI/Title_Free", "Free", "무료", "Gratis", "Grátis", "Gratuit", "Бесплатно", "無料", "Gratis", "免费", "免費", "Ücretsiz")
T("UI/Type_Residence", "Residence", "주택", "Residencia", "Residência", "Résidence", "Жильё", "住宅", "Wohnhaus",
  "住宅", "住宅", "Konut")
T("UI/Type_Hotel", "Hotel", "호텔", "Hotel", "Hotel", "Hôtel", "Отель", "ホテル", "Hotel", "酒店", "飯店", "Otel")
T("UI/Type_Restaurant", "Restaurant", "레스토랑", "Restaurante", "Restaurante", "Restaurant", "Ресторан",
  "レストラン", "Restaurant", "餐厅", "餐廳", "Restoran")
T("UI/Type_Shopping", "Shopping", "쇼핑", "Tiendas", "Compras", "Boutique", "Магазин", "ショッピング", "Einkaufen",
  "购物", "購物", "Alışveriş")
T("UI/Type_Landmark", "Landmark", "랜드마크", "Monumento", "Monumento", "Monument", "Достопримечательность",
  "ランドマーク", "Wahrzeichen", "地标", "地標", "Simge Yapı")

# ---- UI: title screen, world map and scene changes
T("UI/Title_TapToStart", "Tap to start", "터치하여 시작", "Toca para empezar", "Toque para começar",
  "Touchez pour commencer", "Нажмите, чтобы начать", "タップしてスタート", "Tippen zum Starten", "点击开始",
  "點擊開始", "Başlamak için dokun")
T("UI/Title_WorldMap", "World Map", "월드맵", "Mapa del mundo", "Mapa-múndi", "Carte du monde", "Карта мира",
  "ワールドマップ", "Weltkarte", "世界地图", "世界地圖", "Dünya Haritası")
T("UI/Btn_WorldMap", "World Map", "월드맵", "Mapa", "Mapa", "Carte", "Карта", "マップ", "Karte", "地图", "地圖",
  "Harita")

# ---- UI: view status of a placed building
T("UI/ViewStatus_Perfect", "Perfect view", "완벽한 전망", "Vista perfecta", "Vista perfeita", "Vue parfaite",
  "Идеальный вид", "最高の眺め", "Perfekte Aussicht", "完美景观", "完美景觀", "Mükemmel manzara")
T("UI/ViewStatus_Great", "Great view", "훌륭한 전망", "Vista genial", "Ótima vista", "Très belle vue",
  "Отличный вид", "すばらしい眺め", "Tolle Aussicht", "绝佳景观", "絕佳景觀", "Harika manzara")
T("UI/ViewStatus_Good", "Good view", "좋은 전망", "Buena vista", "Boa vista", "Belle vue", "Хороший вид",
  "良い眺め", "Gute Aussicht", "良好景观", "良好景觀", "İyi manzara")
T("UI/ViewStatus_Average", "Average view", "보통 전망", "Vista normal", "Vista comum", "Vue moyenne",
  "Обычный вид", "普通の眺め", "Durchschnittliche Aussicht", "普通景观", "普通景觀", "Ortalama manzara")
T("UI/ViewStatus_Bad", "Poor view", "나쁜 전망", "Mala vista", "Vista ruim", "Vue médiocre", "Плохой вид",
  "悪い眺め", "Schlechte Aussicht", "较差景观", "較差景觀", "Kötü manzara")
T("UI/ViewStatus_Worst", "Blocked view", "최악의 전망", "Vista bloqueada", "Vista bloqueada", "Vue bouchée",
  "Вид закрыт", "最悪の眺め", "Verbaute Aussicht", "景观被遮挡", "景觀被遮擋", "Manzara kapalı")

# ---- UI: titles and entries
T("UI/Title_CurrentVersion", "Version", "버전", "Versión", "Versão", "Version", "Версия", "バージョン", "Version",
  "版本", "版本", "Sürüm")
T("UI/Title_FriendCode", "My friend code:", "내 친구 코드:", "Mi código de amigo:", "Meu código de amigo:",
  "Mon code ami :", "Мой код друга:", "マイフレンドコード:", "Mein Freundescode:", "我的好友码：", "我的好友碼：",
  "Arkadaş kodum:")
T("UI/Desc_CollectionGoldEarn", "Gold bonus from stars:", "별 골드 보너스:", "Bonificación de oro por estrellas:",
  "Bônus de ouro por estrelas:", "Bonus d'or des étoiles :", "Бонус золота за звёзды:", "スターのゴールドボーナス:",
  "Goldbonus durch Sterne:", "星级金币加成：", "星級金幣加成：", "Yıldız altın bonusu:")
T("UI/Desc_InputNickname", "Enter a nickname.", "닉네임을 입력하세요.", "Introduce un apodo.", "Digite um apelido.",
  "Saisissez un pseudo.", "Введите никнейм.", "ニックネームを入力してください。", "Gib einen Spitznamen ein.",
  "请输入昵称。", "請輸入暱稱。", "Bir takma ad girin.")
T("UI/Desc_NicknameInputGuide", "A nickname has 3 to 12 characters.", "닉네임은 3~12자로 입력하세요.",
  "El apodo debe tener entre 3 y 12 caracteres.", "O apelido deve ter de 3 a 12 caracteres.",
  "Le pseudo doit compter de 3 à 12 caractères.", "Никнейм должен содержать от 3 до 12 символов.",
  "ニックネームは3～12文字で入力してください。", "Der Spitzname muss 3 bis 12 Zeichen lang sein.",
  "昵称须为3至12个字符。", "暱稱須為3至12個字元。", "Takma ad 3 ile 12 karakter arasında olmalıdır.")
T("UI/Desc_EditNickname", "Change nickname", "닉네임 변경", "Cambiar apodo", "Alterar apelido", "Modifier le pseudo",
  "Изменить никнейм", "ニックネーム変更", "Spitznamen ändern", "修改昵称", "修改暱稱", "Takma adı değiştir")
T("UI/Desc_InputFriendCode", "Enter your friend's code.", "친구 코드를 입력하세요.",
  "Introduce el código de tu amigo.", "Digite o código do seu amigo.", "Saisissez le code de votre ami.",
  "Введите код друга.", "フレンドコードを入力してください。", "Gib den Code deines Freundes ein.", "请输入好友码。",
  "請輸入好友碼。", "Arkadaşının kodunu gir.")
T("UI/Desc_InputFriendcodeLimit", "A friend code has 6 characters.", "친구 코드는 6자입니다.",
  "El código de amigo tiene 6 caracteres.", "O código de amigo tem 6 caracteres.",
  "Un code ami compte 6 caractères.", "Код друга состоит из 6 символов.", "フレンドコードは6文字です。",
  "Ein Freundescode hat 6 Zeichen.", "好友码为6个字符。", "好友碼為6個字元。", "Arkadaş kodu 6 karakterdir.")
T("UI/Desc_PlaceholderFriendcode", "Friend code", "친구 코드", "Código de amigo", "Código de amigo", "Code ami",
  "Код друга", "フレンドコード", "Freundescode", "好友码", "好友碼", "Arkadaş kodu")
T("UI/Mail_FriendGift", "A gift from {[FriendNick]}", "{[FriendNick]}님의 선물", "Un regalo de {[FriendNick]}",
  "Um presente de {[FriendNick]}", "Un cadeau de {[FriendNick]}", "Подарок от {[FriendNick]}",
  "{[FriendNick]}さんからのプレゼント", "Ein Geschenk von {[FriendNick]}", "来自{[FriendNick]}的礼物",
  "來自{[FriendNick]}的禮物", "{[FriendNick]} adlı oyuncudan hediye")
T("UI/Desc_DataConfliction",
  "A saved game with a higher island level was found on the server. Load the saved game?",
  "서버에서 섬 레벨이 더 높은 저장 데이터를 찾았습니다. 저장된 게임을 불러올까요?",
  "Se ha encontrado en el servidor una partida guardada con un nivel de isla más alto. ¿Cargarla?",
  "Foi encontrado no servidor um jogo salvo com nível de ilha maior. Carregar o jogo salvo?",
  "Une sauvegarde avec un niveau d'île plus élevé a été trouvée sur le serveur. La charger ?",
  "На сервере найдено сохранение с более высоким уровнем острова. Загрузить его?",
  "サーバーに島レベルの高いセーブデータがあります。読み込みますか？",
  "Auf dem Server wurde ein Spielstand mit höherer Inselstufe gefunden. Diesen Spielstand laden?",
  "服务器上有岛屿等级更高的存档。要读取该存档吗？", "伺服器上有島嶼等級更高的存檔。要讀取該存檔嗎？",
  "Sunucuda ada seviyesi daha yüksek bir kayıt bulundu. Kayıtlı oyun yüklensin mi?")
T("UI/Title_NewSpotAdded", "New spot!", "새로운 명소!", "¡Nuevo lugar!", "Novo local!", "Nouveau lieu !",
  "Новое место!", "新スポット！", "Neuer Ort!", "新景点！", "新景點！", "Yeni mekân!")
T("UI/Title_VilleAreaExtended", "Village extended!", "마을 확장!", "¡Pueblo ampliado!", "Vila ampliada!",
  "Village agrandi !", "Деревня расширена!", "村が広がりました！", "Dorf erweitert!", "村庄扩建！", "村莊擴建！",
  "Köy genişledi!")
T("UI/Desc_VilleAreaExtended", "New land is open in your village. Build more buildings on it!",
  "마을에 새 땅이 열렸습니다. 더 많은 건물을 지어 보세요!",
  "Hay terreno nuevo en tu pueblo. ¡Construye más edificios en él!",
  "Há um novo terreno na sua vila. Construa mais prédios nele!",
  "De nouveaux terrains sont ouverts dans votre village. Construisez-y d'autres bâtiments !",
  "В деревне открылась новая земля. Стройте на ней новые здания!",
  "村に新しい土地が開放されました。もっと建物を建てましょう！",
  "In deinem Dorf ist neues Land frei. Bau dort weitere Gebäude!", "村庄开放了新土地，快来建造更多建筑吧！",
  "村莊開放了新土地，快來建造更多建築吧！", "Köyünde yeni arazi açıldı. Üzerine daha fazla bina kur!")

# ---- Config: settings screen
T("Config/Title_Language", "Language", "언어", "Idioma", "Idioma", "Langue", "Язык", "言語", "Sprache", "语言",
  "語言", "Dil")
T("Config/Title_HighEnd", "High", "높음", "Alta", "Alta", "Élevée", "Высокое", "高", "Hoch", "高", "高", "Yüksek")
T("Config/Title_Standard", "Standard", "표준", "Estándar", "Padrão", "Standard", "Стандарт", "標準", "Standard",
  "标准", "標準", "Standart")
T("Config/Title_LowEnd", "Low", "낮음", "Baja", "Baixa", "Faible", "Низкое", "低", "Niedrig", "低", "低", "Düşük")
T("Config/Desc_PerfomanceHigh", "Smooth 60 fps with detailed shadows. Uses more battery.",
  "60fps와 선명한 그림자. 배터리를 더 사용합니다.",
  "60 fps fluidos y sombras detalladas. Consume más batería.",
  "60 fps suaves e sombras detalhadas. Usa mais bateria.",
  "60 i/s fluides et ombres détaillées. Consomme plus de batterie.",
  "Плавные 60 кадров/с и детальные тени. Расходует больше заряда.",
  "60fpsで影も精細に表示します。バッテリー消費が増えます。",
  "Flüssige 60 fps mit detaillierten Schatten. Verbraucht mehr Akku.",
  "60帧流畅画面与精细阴影，耗电较多。", "60幀流暢畫面與精細陰影，耗電較多。",
  "Akıcı 60 fps ve ayrıntılı gölgeler. Daha fazla pil kullanır.")
T("Config/Desc_PerfomanceStandard", "30 fps with shadows. Recommended for most phones.",
  "30fps와 그림자. 대부분의 기기에 권장합니다.",
  "30 fps con sombras. Recomendado para la mayoría de los móviles.",
  "30 fps com sombras. Recomendado para a maioria dos celulares.",
  "30 i/s avec ombres. Recommandé pour la plupart des téléphones.",
  "30 кадров/с с тенями. Рекомендуется для большинства телефонов.",
  "30fpsで影を表示します。ほとんどの端末におすすめです。",
  "30 fps mit Schatten. Für die meisten Handys empfohlen.",
  "30帧并显示阴影，推荐大多数手机使用。", "30幀並顯示陰影，推薦大多數手機使用。",
  "Gölgeli 30 fps. Çoğu telefon için önerilir.")
T("Config/Desc_PerfomanceLow", "30 fps with simple shadows. Saves battery on older phones.",
  "30fps와 간단한 그림자. 오래된 기기에서 배터리를 아낍니다.",
  "30 fps con sombras simples. Ahorra batería en móviles antiguos.",
  "30 fps com sombras simples. Economiza bateria em celulares antigos.",
  "30 i/s avec ombres simples. Économise la batterie des anciens téléphones.",
  "30 кадров/с с простыми тенями. Экономит заряд на старых телефонах.",
  "30fpsで影を簡略化します。古い端末でバッテリーを節約します。",
  "30 fps mit einfachen Schatten. Schont den Akku älterer Handys.",
  "30帧并简化阴影，为旧手机省电。", "30幀並簡化陰影，為舊手機省電。",
  "Basit gölgeli 30 fps. Eski telefonlarda pil tasarrufu sağlar.")
T("Config/Title_AlarmAlwaysOn", "Always", "항상", "Siempre", "Sempre", "Toujours", "Всегда", "常に", "Immer",
  "始终", "始終", "Her zaman")
T("Config/Title_AlarmRecommended", "Recommended", "권장", "Recomendado", "Recomendado", "Recommandé",
  "Рекомендуется", "おすすめ", "Empfohlen", "推荐", "推薦", "Önerilen")
T("Config/Title_AlarmOff", "Off", "끄기", "Desactivado", "Desligado", "Désactivé", "Выкл.", "オフ", "Aus", "关闭",
  "關閉", "Kapalı")
T("Config/Desc_AlarmLevel2", "Get every notification: finished buildings, full spots, gifts and more.",
  "건물 완성, 명소 충전, 선물 등 모든 알림을 받습니다.",
  "Recibe todas las notificaciones: edificios terminados, lugares llenos, regalos y más.",
  "Receba todas as notificações: prédios prontos, locais cheios, presentes e mais.",
  "Recevez toutes les notifications : bâtiments terminés, lieux remplis, cadeaux, etc.",
  "Получать все уведомления: готовые здания, заполненные места, подарки и другое.",
  "建物の完成、スポットの満タン、プレゼントなどすべての通知を受け取ります。",
  "Alle Mitteilungen erhalten: fertige Gebäude, volle Orte, Geschenke und mehr.",
  "接收所有通知：建筑完工、景点已满、礼物等。", "接收所有通知：建築完工、景點已滿、禮物等。",
  "Tüm bildirimleri al: biten binalar, dolan mekânlar, hediyeler ve daha fazlası.")
T("Config/Desc_AlarmLevel1", "Get only the most useful notifications.", "꼭 필요한 알림만 받습니다.",
  "Recibe solo las notificaciones más útiles.", "Receba apenas as notificações mais úteis.",
  "Recevez seulement les notifications les plus utiles.", "Получать только самые полезные уведомления.",
  "役立つ通知だけを受け取ります。", "Nur die wichtigsten Mitteilungen erhalten.", "仅接收最有用的通知。",
  "僅接收最有用的通知。", "Yalnızca en yararlı bildirimleri al.")
T("Config/Desc_AlarmLevel0", "No notifications are sent.", "알림을 받지 않습니다.", "No se envían notificaciones.",
  "Nenhuma notificação é enviada.", "Aucune notification n'est envoyée.", "Уведомления не отправляются.",
  "通知を送りません。", "Es werden keine Mitteilungen gesendet.", "不发送通知。", "不發送通知。",
  "Bildirim gönderilmez.")
T("Config/Desc_SaveDataConfirm", "Save your game to the server? The saved game there will be replaced.",
  "게임을 서버에 저장할까요? 서버에 있던 저장 데이터는 교체됩니다.",
  "¿Guardar la partida en el servidor? Se sustituirá la partida guardada allí.",
  "Salvar o jogo no servidor? O jogo salvo lá será substituído.",
  "Sauvegarder la partie sur le serveur ? La sauvegarde qui s'y trouve sera remplacée.",
  "Сохранить игру на сервер? Сохранение на сервере будет заменено.",
  "ゲームをサーバーに保存しますか？サーバーのセーブデータは置き換えられます。",
  "Spiel auf dem Server speichern? Der dortige Spielstand wird ersetzt.",
  "要将游戏保存到服务器吗？服务器上的存档将被替换。", "要將遊戲儲存到伺服器嗎？伺服器上的存檔將被取代。",
  "Oyun sunucuya kaydedilsin mi? Oradaki kayıt değiştirilecek.")
T("Config/Desc_LoadDataConfirm", "Load your saved game from the server? The game on this device will be replaced.",
  "서버에서 저장된 게임을 불러올까요? 이 기기의 게임은 교체됩니다.",
  "¿Cargar la partida guardada del servidor? Se sustituirá la partida de este dispositivo.",
  "Carregar o jogo salvo do servidor? O jogo deste aparelho será substituído.",
  "Charger la sauvegarde du serveur ? La partie de cet appareil sera remplacée.",
  "Загрузить сохранение с сервера? Игра на этом устройстве будет заменена.",
  "サーバーからセーブデータを読み込みますか？この端末のゲームは置き換えられます。",
  "Spielstand vom Server laden? Das Spiel auf diesem Gerät wird ersetzt.",
  "要从服务器读取存档吗？本设备上的游戏将被替换。", "要從伺服器讀取存檔嗎？本裝置上的遊戲將被取代。",
  "Sunucudaki kayıt yüklensin mi? Bu cihazdaki oyun değiştirilecek.")
T("Config/Desc_DataOverwriteConflict",
  "The saved game on the server has a lower island level than this device. Load it anyway?",
  "서버의 저장 데이터가 이 기기보다 섬 레벨이 낮습니다. 그래도 불러올까요?",
  "La partida del servidor tiene un nivel de isla más bajo que este dispositivo. ¿Cargarla de todos modos?",
  "O jogo salvo no servidor tem nível de ilha menor que este aparelho. Carregar mesmo assim?",
  "La sauvegarde du serveur a un niveau d'île inférieur à celui de cet appareil. La charger quand même ?",
  "У сохранения на сервере уровень острова ниже, чем на этом устройстве. Всё равно загрузить?",
  "サーバーのセーブデータはこの端末より島レベルが低いです。それでも読み込みますか？",
  "Der Spielstand auf dem Server hat eine niedrigere Inselstufe als dieses Gerät. Trotzdem laden?",
  "服务器存档的岛屿等级低于本设备。仍要读取吗？", "伺服器存檔的島嶼等級低於本裝置。仍要讀取嗎？",
  "Sunucudaki kaydın ada seviyesi bu cihazdakinden düşük. Yine de yüklensin mi?")
T("Config/Desc_InputCoupon", "Enter a coupon code.", "쿠폰 코드를 입력하세요.", "Introduce un código de cupón.",
  "Digite um código de cupom.", "Saisissez un code de coupon.", "Введите код купона.",
  "クーポンコードを入力してください。", "Gib einen Gutscheincode ein.", "请输入优惠码。", "請輸入優惠碼。",
  "Bir kupon kodu girin.")
T("Config/Desc_CouponPlaceholder", "Coupon code", "쿠폰 코드", "Código de cupón", "Código de cupom",
  "Code de coupon", "Код купона", "クーポンコード", "Gutscheincode", "优惠码", "優惠碼", "Kupon kodu")
T("Config/Desc_CouponInputGuide", "A coupon code has 8 characters.", "쿠폰 코드는 8자입니다.",
  "El código de cupón tiene 8 caracteres.", "O código de cupom tem 8 caracteres.",
  "Un code de coupon compte 8 caractères.", "Код купона состоит из 8 символов.", "クーポンコードは8文字です。",
  "Ein Gutscheincode hat 8 Zeichen.", "优惠码为8个字符。", "優惠碼為8個字元。", "Kupon kodu 8 karakterdir.")

# ---- Village: names, new spots, construction and level-up
T("Village/Desc_InputVilleName", "Enter a name for your village.", "마을 이름을 입력하세요.",
  "Introduce un nombre para tu pueblo.", "Digite um nome para a sua vila.", "Saisissez un nom pour votre village.",
  "Введите название деревни.", "村の名前を入力してください。", "Gib deinem Dorf einen Namen.", "请输入村庄名称。",
  "請輸入村莊名稱。", "Köyün için bir ad gir.")
T("Village/Desc_PlaceholderVilleName", "Village name", "마을 이름", "Nombre del pueblo", "Nome da vila",
  "Nom du village", "Название деревни", "村の名前", "Dorfname", "村庄名称", "村莊名稱", "Köy adı")
T("Village/Desc_VilleNameInputGuide", "A village name has 3 to 12 characters.", "마을 이름은 3~12자로 입력하세요.",
  "El nombre del pueblo debe tener entre 3 y 12 caracteres.", "O nome da vila deve ter de 3 a 12 caracteres.",
  "Le nom du village doit compter de 3 à 12 caractères.", "Название деревни: от 3 до 12 символов.",
  "村の名前は3～12文字で入力してください。", "Der Dorfname muss 3 bis 12 Zeichen lang sein.",
  "村庄名称须为3至12个字符。", "村莊名稱須為3至12個字元。", "Köy adı 3 ile 12 karakter arasında olmalıdır.")
T("Village/Title_DonkeyRoad", "Donkey Road", "당나귀 길", "Camino del burro", "Caminho do burro",
  "Chemin des ânes", "Ослиная тропа", "ロバの道", "Eselsweg", "毛驴小路", "毛驢小路", "Eşek Yolu")
T("Village/Title_Cathedral", "Cathedral", "대성당", "Catedral", "Catedral", "Cathédrale", "Собор", "大聖堂",
  "Kathedrale", "大教堂", "大教堂", "Katedral")
T("Village/Title_CableCar", "Cable Car", "케이블카", "Teleférico", "Teleférico", "Téléphérique", "Канатная дорога",
  "ロープウェイ", "Seilbahn", "缆车", "纜車", "Teleferik")
T("Village/Desc_NewSpotDonkey", "The donkey road is open! Upgrade it to bring more visitors to the village.",
  "당나귀 길이 열렸습니다! 업그레이드하면 마을에 방문객이 늘어납니다.",
  "¡El camino del burro está abierto! Mejóralo para atraer más visitantes al pueblo.",
  "O caminho do burro está aberto! Melhore-o para trazer mais visitantes à vila.",
  "Le chemin des ânes est ouvert ! Améliorez-le pour attirer plus de visiteurs au village.",
  "Ослиная тропа открыта! Улучшайте её, чтобы в деревню приходило больше гостей.",
  "ロバの道が開通しました！強化すると村の観光客が増えます。",
  "Der Eselsweg ist offen! Baue ihn aus, um mehr Besucher ins Dorf zu holen.",
  "毛驴小路开放了！升级后会有更多游客来到村庄。", "毛驢小路開放了！升級後會有更多遊客來到村莊。",
  "Eşek yolu açıldı! Köye daha çok ziyaretçi gelmesi için onu geliştir.")
T("Village/Desc_NewSpotCathedral", "The cathedral is open! Upgrade it to raise the village's score.",
  "대성당이 열렸습니다! 업그레이드하면 마을 점수가 올라갑니다.",
  "¡La catedral está abierta! Mejórala para subir la puntuación del pueblo.",
  "A catedral está aberta! Melhore-a para aumentar a pontuação da vila.",
  "La cathédrale est ouverte ! Améliorez-la pour augmenter le score du village.",
  "Собор открыт! Улучшайте его, чтобы поднять очки деревни.",
  "大聖堂が開放されました！強化すると村のスコアが上がります。",
  "Die Kathedrale ist offen! Baue sie aus, um die Punktzahl des Dorfes zu erhöhen.",
  "大教堂开放了！升级后村庄分数会提高。", "大教堂開放了！升級後村莊分數會提高。",
  "Katedral açıldı! Köyün puanını artırmak için onu geliştir.")
T("Village/Desc_NewSpotCableCar", "The cable car is open! Upgrade it to carry more visitors up the hill.",
  "케이블카가 열렸습니다! 업그레이드하면 더 많은 방문객을 언덕 위로 태워 갑니다.",
  "¡El teleférico está abierto! Mejóralo para subir más visitantes a la colina.",
  "O teleférico está aberto! Melhore-o para levar mais visitantes ao morro.",
  "Le téléphérique est ouvert ! Améliorez-le pour monter plus de visiteurs sur la colline.",
  "Канатная дорога открыта! Улучшайте её, чтобы поднимать на холм больше гостей.",
  "ロープウェイが開通しました！強化するともっと多くの観光客を丘の上へ運べます。",
  "Die Seilbahn ist offen! Baue sie aus, um mehr Besucher auf den Hügel zu bringen.",
  "缆车开通了！升级后能载更多游客上山。", "纜車開通了！升級後能載更多遊客上山。",
  "Teleferik açıldı! Tepeye daha çok ziyaretçi taşıması için onu geliştir.")
T("Village/Desc_SameBuildConfirm", "This building already stands in the village. Build another one?",
  "이 건물은 이미 마을에 있습니다. 하나 더 지을까요?",
  "Este edificio ya está en el pueblo. ¿Construir otro?",
  "Este prédio já está na vila. Construir outro?",
  "Ce bâtiment se trouve déjà dans le village. En construire un autre ?",
  "Это здание уже есть в деревне. Построить ещё одно?",
  "この建物はすでに村にあります。もう1つ建てますか？",
  "Dieses Gebäude steht schon im Dorf. Noch eins bauen?",
  "村庄里已有这座建筑。还要再建一座吗？", "村莊裡已有這座建築。還要再建一座嗎？",
  "Bu bina köyde zaten var. Bir tane daha kurulsun mu?")
T("Village/Desc_DestroyBuilding", "Demolish this building? It returns to your inventory once the work is done.",
  "이 건물을 철거할까요? 작업이 끝나면 인벤토리로 돌아옵니다.",
  "¿Demoler este edificio? Volverá a tu inventario cuando termine la obra.",
  "Demolir este prédio? Ele volta ao seu inventário quando a obra terminar.",
  "Démolir ce bâtiment ? Il retournera dans votre inventaire une fois les travaux finis.",
  "Снести это здание? После работ оно вернётся в инвентарь.",
  "この建物を撤去しますか？作業が終わるとインベントリに戻ります。",
  "Dieses Gebäude abreißen? Nach den Arbeiten kommt es zurück ins Inventar.",
  "要拆除这座建筑吗？完工后它会回到库存中。", "要拆除這座建築嗎？完工後它會回到庫存中。",
  "Bu bina yıkılsın mı? İş bitince envanterine geri döner.")
T("Village/Desc_OverCountMaterialProceed", "You chose more materials than needed. Use them all anyway?",
  "필요한 것보다 많은 재료를 선택했습니다. 그래도 모두 사용할까요?",
  "Has elegido más materiales de los necesarios. ¿Usarlos todos de todos modos?",
  "Você escolheu mais materiais do que o necessário. Usar todos mesmo assim?",
  "Vous avez choisi plus de matériaux que nécessaire. Tous les utiliser quand même ?",
  "Выбрано больше материалов, чем нужно. Всё равно использовать все?",
  "必要以上の素材を選んでいます。それでもすべて使いますか？",
  "Du hast mehr Material gewählt als nötig. Trotzdem alles verwenden?",
  "所选材料超过所需数量。仍要全部使用吗？", "所選材料超過所需數量。仍要全部使用嗎？",
  "Gerekenden fazla malzeme seçtin. Yine de hepsi kullanılsın mı?")
T("Village/Desc_OverRankMaterialProceed", "A higher-level copy is among the materials. Use it anyway?",
  "재료 중에 레벨이 높은 건물이 있습니다. 그래도 사용할까요?",
  "Entre los materiales hay una copia de nivel alto. ¿Usarla de todos modos?",
  "Há uma cópia de nível alto entre os materiais. Usar mesmo assim?",
  "Un exemplaire de niveau élevé fait partie des matériaux. L'utiliser quand même ?",
  "Среди материалов есть копия высокого уровня. Всё равно использовать?",
  "素材にレベルの高い建物が含まれています。それでも使いますか？",
  "Unter dem Material ist ein Exemplar höherer Stufe. Trotzdem verwenden?",
  "材料中有高等级的建筑。仍要使用吗？", "材料中有高等級的建築。仍要使用嗎？",
  "Malzemeler arasında yüksek seviyeli bir kopya var. Yine de kullanılsın mı?")
T("Village/Ref_Lv2Bonus", "Level 2: more gold and a higher score.", "레벨 2: 골드와 점수가 올라갑니다.",
  "Nivel 2: más oro y más puntuación.", "Nível 2: mais ouro e pontuação maior.",
  "Niveau 2 : plus d'or et un meilleur score.", "Уровень 2: больше золота и очков.",
  "レベル2：ゴールドとスコアが上がります。", "Stufe 2: mehr Gold und mehr Punkte.", "2级：金币和分数提高。",
  "2級：金幣和分數提高。", "Seviye 2: daha fazla altın ve puan.")
T("Village/Ref_Lv3BonusA", "Level 3: gold is collected automatically and the score rises more.",
  "레벨 3: 골드가 자동으로 모이고 점수가 더 올라갑니다.",
  "Nivel 3: el oro se recoge solo y la puntuación sube más.",
  "Nível 3: o ouro é coletado automaticamente e a pontuação sobe mais.",
  "Niveau 3 : l'or est récolté automatiquement et le score augmente davantage.",
  "Уровень 3: золото собирается само, а очков становится ещё больше.",
  "レベル3：ゴールドが自動で集まり、スコアがさらに上がります。",
  "Stufe 3: Gold wird automatisch eingesammelt und die Punktzahl steigt weiter.",
  "3级：自动收取金币，分数进一步提高。", "3級：自動收取金幣，分數進一步提高。",
  "Seviye 3: altın otomatik toplanır ve puan daha da artar.")
T("Village/Ref_Lv3BonusB", "Level 3: gold is collected automatically.", "레벨 3: 골드가 자동으로 모입니다.",
  "Nivel 3: el oro se recoge solo.", "Nível 3: o ouro é coletado automaticamente.",
  "Niveau 3 : l'or est récolté automatiquement.", "Уровень 3: золото собирается само.",
  "レベル3：ゴールドが自動で集まります。", "Stufe 3: Gold wird automatisch eingesammelt.", "3级：自动收取金币。",
  "3級：自動收取金幣。", "Seviye 3: altın otomatik toplanır.")
T("Village/Ref_Lv4Bonus", "Level 4: neighbour bonuses count double.", "레벨 4: 주변 보너스가 두 배가 됩니다.",
  "Nivel 4: las bonificaciones de vecinos valen el doble.", "Nível 4: os bônus de vizinhança valem o dobro.",
  "Niveau 4 : les bonus de voisinage comptent double.", "Уровень 4: бонусы соседей удваиваются.",
  "レベル4：周辺ボーナスが2倍になります。", "Stufe 4: Nachbarschaftsboni zählen doppelt.", "4级：邻近加成翻倍。",
  "4級：鄰近加成翻倍。", "Seviye 4: komşu bonusları iki kat sayılır.")
T("Village/Ref_Lv5Bonus", "Level 5: the highest level, with the biggest score.",
  "레벨 5: 최고 레벨, 가장 높은 점수를 얻습니다.",
  "Nivel 5: el nivel máximo, con la mayor puntuación.", "Nível 5: o nível máximo, com a maior pontuação.",
  "Niveau 5 : le niveau maximum, avec le meilleur score.", "Уровень 5: максимальный уровень и больше всего очков.",
  "レベル5：最高レベル、スコアも最大です。", "Stufe 5: die höchste Stufe mit der höchsten Punktzahl.",
  "5级：最高等级，分数最高。", "5級：最高等級，分數最高。", "Seviye 5: en yüksek seviye, en yüksek puan.")

# ---- WorldMap: ruins (fire runes Mon/Thu/Sun, earth Tue/Fri/Sun, wind Wed/Sat/Sun)
T("WorldMap/Title_Ruin1", "Fire Ruins", "불의 유적", "Ruinas del Fuego", "Ruínas do Fogo", "Ruines du Feu",
  "Руины огня", "炎の遺跡", "Feuerruinen", "火之遗迹", "火之遺跡", "Ateş Harabeleri")
T("WorldMap/Title_Ruin2", "Earth Ruins", "대지의 유적", "Ruinas de la Tierra", "Ruínas da Terra",
  "Ruines de la Terre", "Руины земли", "大地の遺跡", "Erdruinen", "大地遗迹", "大地遺跡", "Toprak Harabeleri")
T("WorldMap/Title_Ruin3", "Wind Ruins", "바람의 유적", "Ruinas del Viento", "Ruínas do Vento", "Ruines du Vent",
  "Руины ветра", "風の遺跡", "Windruinen", "风之遗迹", "風之遺跡", "Rüzgâr Harabeleri")
T("WorldMap/Desc_Ruin1", "Send an expedition to find fire runes for the museum.",
  "탐험대를 보내 박물관에 쓸 불의 룬을 찾으세요.",
  "Envía una expedición a buscar runas de fuego para el museo.",
  "Envie uma expedição para achar runas de fogo para o museu.",
  "Envoyez une expédition chercher des runes de feu pour le musée.",
  "Отправьте экспедицию за рунами огня для музея.",
  "探検隊を送り、博物館で使う炎のルーンを見つけましょう。",
  "Schicke eine Expedition los, um Feuerrunen für das Museum zu finden.",
  "派遣探险队寻找博物馆所需的火之符文。", "派遣探險隊尋找博物館所需的火之符文。",
  "Müze için ateş runları bulmak üzere bir keşif ekibi gönder.")
T("WorldMap/Desc_Ruin2", "Send an expedition to find earth runes for the museum.",
  "탐험대를 보내 박물관에 쓸 대지의 룬을 찾으세요.",
  "Envía una expedición a buscar runas de tierra para el museo.",
  "Envie uma expedição para achar runas de terra para o museu.",
  "Envoyez une expédition chercher des runes de terre pour le musée.",
  "Отправьте экспедицию за рунами земли для музея.",
  "探検隊を送り、博物館で使う大地のルーンを見つけましょう。",
  "Schicke eine Expedition los, um Erdrunen für das Museum zu finden.",
  "派遣探险队寻找博物馆所需的大地符文。", "派遣探險隊尋找博物館所需的大地符文。",
  "Müze için toprak runları bulmak üzere bir keşif ekibi gönder.")
T("WorldMap/Desc_Ruin3", "Send an expedition to find wind runes for the museum.",
  "탐험대를 보내 박물관에 쓸 바람의 룬을 찾으세요.",
  "Envía una expedición a buscar runas de viento para el museo.",
  "Envie uma expedição para achar runas de vento para o museu.",
  "Envoyez une expédition chercher des runes de vent pour le musée.",
  "Отправьте экспедицию за рунами ветра для музея.",
  "探検隊を送り、博物館で使う風のルーンを見つけましょう。",
  "Schicke eine Expedition los, um Windrunen für das Museum zu finden.",
  "派遣探险队寻找博物馆所需的风之符文。", "派遣探險隊尋找博物館所需的風之符文。",
  "Müze için rüzgâr runları bulmak üzere bir keşif ekibi gönder.")
for letter, days in (("A", ("Mon, Thu, Sun", "월, 목, 일", "lun, jue, dom", "seg, qui, dom", "lun, jeu, dim",
                             "пн, чт, вс", "月・木・日", "Mo, Do, So", "周一、周四、周日", "週一、週四、週日",
                             "Pzt, Per, Paz")),
                     ("B", ("Tue, Fri, Sun", "화, 금, 일", "mar, vie, dom", "ter, sex, dom", "mar, ven, dim",
                             "вт, пт, вс", "火・金・日", "Di, Fr, So", "周二、周五、周日", "週二、週五、週日",
                             "Sal, Cum, Paz")),
                     ("C", ("Wed, Sat, Sun", "수, 토, 일", "mié, sáb, dom", "qua, sáb, dom", "mer, sam, dim",
                             "ср, сб, вс", "水・土・日", "Mi, Sa, So", "周三、周六、周日", "週三、週六、週日",
                             "Çar, Cmt, Paz"))):
    en, ko, es, pt, fr, ru, ja, de, zh_cn, zh_tw, tr = days
    T(f"WorldMap/Ref_EnableRuinDay{letter}", f"Open today ({en})", f"오늘 탐험 가능 ({ko})",
      f"Abierto hoy ({es})", f"Aberto hoje ({pt})", f"Ouvert aujourd'hui ({fr})", f"Открыто сегодня ({ru})",
      f"本日探検できます（{ja}）", f"Heute geöffnet ({de})", f"今日开放（{zh_cn}）", f"今日開放（{zh_tw}）",
      f"Bugün açık ({tr})")
    T(f"WorldMap/Ref_DisableRuinDay{letter}", f"Closed today. Open on {en}", f"오늘은 탐험 불가. 탐험일: {ko}",
      f"Cerrado hoy. Abre: {es}", f"Fechado hoje. Abre: {pt}", f"Fermé aujourd'hui. Ouvert : {fr}",
      f"Сегодня закрыто. Открыто: {ru}", f"本日は探検できません。探検日：{ja}", f"Heute geschlossen. Offen: {de}",
      f"今日未开放。开放日：{zh_cn}", f"今日未開放。開放日：{zh_tw}", f"Bugün kapalı. Açık günler: {tr}")

# ---- Alert: the numbered banners and the help bubbles
T("Alert/SoldOutBuilding", "This building is already sold.", "이미 판매된 건물입니다.",
  "Este edificio ya está vendido.", "Este prédio já foi vendido.", "Ce bâtiment est déjà vendu.",
  "Это здание уже продано.", "この建物は売り切れです。", "Dieses Gebäude ist schon verkauft.", "该建筑已售罄。",
  "該建築已售罄。", "Bu bina zaten satıldı.")
T("Alert/OutOfGold", "Not enough gold.", "골드가 부족합니다.", "No tienes suficiente oro.", "Ouro insuficiente.",
  "Pas assez d'or.", "Недостаточно золота.", "ゴールドが足りません。", "Nicht genug Gold.", "金币不足。", "金幣不足。",
  "Yeterli altın yok.")
T("Alert/OutOfLava", "Not enough lava.", "용암이 부족합니다.", "No tienes suficiente lava.", "Lava insuficiente.",
  "Pas assez de lave.", "Недостаточно лавы.", "溶岩が足りません。", "Nicht genug Lava.", "熔岩不足。", "熔岩不足。",
  "Yeterli lav yok.")
T("Alert/OutOfMati", "Not enough Mati.", "마티가 부족합니다.", "No tienes suficiente Mati.", "Mati insuficiente.",
  "Pas assez de Mati.", "Недостаточно мати.", "マティが足りません。", "Nicht genug Mati.", "Mati不足。", "Mati不足。",
  "Yeterli Mati yok.")
T("Alert/OutOfWorker", "Not enough free workers.", "일꾼이 부족합니다.", "No hay suficientes trabajadores libres.",
  "Trabalhadores livres insuficientes.", "Pas assez d'ouvriers libres.", "Недостаточно свободных рабочих.",
  "空いている作業員が足りません。", "Nicht genug freie Arbeiter.", "空闲工人不足。", "空閒工人不足。",
  "Yeterli boş işçi yok.")
T("Alert/OutOfLavaWorker", "Not enough lava or free workers.", "용암과 일꾼이 부족합니다.",
  "No tienes suficiente lava ni trabajadores libres.", "Lava e trabalhadores livres insuficientes.",
  "Pas assez de lave ni d'ouvriers libres.", "Недостаточно лавы и свободных рабочих.",
  "溶岩と作業員が足りません。", "Nicht genug Lava und freie Arbeiter.", "熔岩和空闲工人不足。", "熔岩和空閒工人不足。",
  "Yeterli lav ve boş işçi yok.")
T("Alert/UnableBuilding", "This building cannot be built here.", "이 건물은 여기에 지을 수 없습니다.",
  "No se puede construir este edificio aquí.", "Não é possível construir este prédio aqui.",
  "Impossible de construire ce bâtiment ici.", "Это здание нельзя построить здесь.", "この建物はここに建てられません。",
  "Dieses Gebäude kann hier nicht gebaut werden.", "无法在此建造该建筑。", "無法在此建造該建築。",
  "Bu bina buraya kurulamaz.")
T("Alert/DestroyUnableByHomestay", "A friend is staying in this building, so it cannot be demolished.",
  "친구가 머무는 중이라 철거할 수 없습니다.",
  "Un amigo se aloja en este edificio, así que no se puede demoler.",
  "Um amigo está hospedado neste prédio, então não é possível demoli-lo.",
  "Un ami loge dans ce bâtiment : impossible de le démolir.",
  "В этом здании гостит друг, снести его нельзя.", "フレンドが滞在中のため撤去できません。",
  "Hier wohnt gerade ein Freund, daher kann es nicht abgerissen werden.", "有好友正在入住，无法拆除。",
  "有好友正在入住，無法拆除。", "Bu binada bir arkadaşın kalıyor, yıkılamaz.")
T("Alert/DestroyUnableByWorker", "Not enough free workers to demolish it.", "철거할 일꾼이 부족합니다.",
  "No hay suficientes trabajadores libres para demolerlo.", "Trabalhadores livres insuficientes para demolir.",
  "Pas assez d'ouvriers libres pour le démolir.", "Недостаточно свободных рабочих для сноса.",
  "撤去するための作業員が足りません。", "Nicht genug freie Arbeiter für den Abriss.", "拆除所需的空闲工人不足。",
  "拆除所需的空閒工人不足。", "Yıkmak için yeterli boş işçi yok.")
T("Alert/RecycleNeed", "Clean up the garbage first.", "먼저 쓰레기를 치워 주세요.", "Primero limpia la basura.",
  "Primeiro limpe o lixo.", "Ramassez d'abord les déchets.", "Сначала уберите мусор.", "先にゴミを片付けてください。",
  "Räum zuerst den Müll weg.", "请先清理垃圾。", "請先清理垃圾。", "Önce çöpü temizle.")
T("Alert/RecycleCenterMaxLimit", "The recycling center is full. Recycle the garbage on the world map.",
  "재활용 센터가 가득 찼습니다. 월드맵에서 쓰레기를 재활용하세요.",
  "El centro de reciclaje está lleno. Recicla la basura en el mapa.",
  "A central de reciclagem está cheia. Recicle o lixo no mapa.",
  "Le centre de recyclage est plein. Recyclez les déchets sur la carte.",
  "Центр переработки заполнен. Переработайте мусор на карте мира.",
  "リサイクルセンターがいっぱいです。ワールドマップでゴミをリサイクルしてください。",
  "Das Recyclingzentrum ist voll. Recycle den Müll auf der Weltkarte.",
  "回收中心已满。请在世界地图上回收垃圾。", "回收中心已滿。請在世界地圖上回收垃圾。",
  "Geri dönüşüm merkezi dolu. Çöpü dünya haritasında geri dönüştür.")
T("Alert/LackOfBuildingUpgrade", "Not enough materials to level up.", "레벨업 재료가 부족합니다.",
  "No hay suficientes materiales para subir de nivel.", "Materiais insuficientes para subir de nível.",
  "Pas assez de matériaux pour monter de niveau.", "Недостаточно материалов для повышения уровня.",
  "レベルアップの素材が足りません。", "Nicht genug Material für den Stufenaufstieg.", "升级材料不足。", "升級材料不足。",
  "Seviye atlamak için yeterli malzeme yok.")
T("Alert/BuildingUpgradeMaterialOverflow", "You chose more materials than needed.",
  "필요한 것보다 많은 재료를 선택했습니다.", "Has elegido más materiales de los necesarios.",
  "Você escolheu mais materiais do que o necessário.", "Vous avez choisi plus de matériaux que nécessaire.",
  "Выбрано больше материалов, чем нужно.", "必要以上の素材を選んでいます。", "Du hast mehr Material gewählt als nötig.",
  "所选材料超过所需数量。", "所選材料超過所需數量。", "Gerekenden fazla malzeme seçtin.")
T("Alert/MaxLeveUpgradeLimit", "Already at the highest level.", "이미 최고 레벨입니다.", "Ya está en el nivel máximo.",
  "Já está no nível máximo.", "Déjà au niveau maximum.", "Уже максимальный уровень.", "すでに最高レベルです。",
  "Bereits auf der höchsten Stufe.", "已达到最高等级。", "已達到最高等級。", "Zaten en yüksek seviyede.")
T("Alert/NetworkFail", "Please check your network connection.", "네트워크 연결을 확인해 주세요.",
  "Comprueba tu conexión a la red.", "Verifique sua conexão de rede.", "Vérifiez votre connexion réseau.",
  "Проверьте подключение к сети.", "ネットワーク接続を確認してください。", "Bitte prüfe deine Netzwerkverbindung.",
  "请检查网络连接。", "請檢查網路連線。", "Lütfen ağ bağlantını kontrol et.")
T("Alert/AdCooltimeLimit", "No video is available right now. Please try again later.",
  "지금은 볼 수 있는 영상이 없습니다. 잠시 후 다시 시도해 주세요.",
  "Ahora no hay vídeos disponibles. Inténtalo más tarde.",
  "Nenhum vídeo disponível agora. Tente novamente mais tarde.",
  "Aucune vidéo disponible pour le moment. Réessayez plus tard.",
  "Сейчас нет доступных видео. Попробуйте позже.", "現在視聴できる動画がありません。しばらくしてからお試しください。",
  "Gerade ist kein Video verfügbar. Bitte versuch es später noch einmal.", "暂时没有可观看的视频，请稍后再试。",
  "暫時沒有可觀看的影片，請稍後再試。", "Şu anda izlenebilecek video yok. Lütfen daha sonra tekrar dene.")
T("Alert/VipRewardLimit", "Reach this VIP level first to claim its building.",
  "이 VIP 레벨에 도달해야 건물을 받을 수 있습니다.",
  "Alcanza primero este nivel VIP para reclamar su edificio.",
  "Alcance primeiro este nível VIP para resgatar o prédio.",
  "Atteignez d'abord ce niveau VIP pour obtenir son bâtiment.",
  "Сначала достигните этого уровня VIP, чтобы получить здание.", "このVIPレベルに達すると建物を受け取れます。",
  "Erreiche zuerst diese VIP-Stufe, um ihr Gebäude zu erhalten.", "达到该VIP等级后才能领取建筑。",
  "達到該VIP等級後才能領取建築。", "Binayı almak için önce bu VIP seviyesine ulaş.")
T("Alert/VipRewardAlready", "You already claimed this reward.", "이미 받은 보상입니다.", "Ya has reclamado esta recompensa.",
  "Você já resgatou esta recompensa.", "Vous avez déjà obtenu cette récompense.", "Вы уже получили эту награду.",
  "この報酬は受け取り済みです。", "Diese Belohnung hast du schon erhalten.", "已领取该奖励。", "已領取該獎勵。",
  "Bu ödülü zaten aldın.")
T("Alert/VipRewardToInventory", "The reward building was added to your inventory.",
  "보상 건물이 인벤토리에 추가되었습니다.", "El edificio de recompensa se ha añadido a tu inventario.",
  "O prédio de recompensa foi adicionado ao seu inventário.",
  "Le bâtiment de récompense a été ajouté à votre inventaire.", "Здание-награда добавлено в инвентарь.",
  "報酬の建物がインベントリに追加されました。", "Das Belohnungsgebäude liegt jetzt in deinem Inventar.",
  "奖励建筑已放入库存。", "獎勵建築已放入庫存。", "Ödül binası envanterine eklendi.")
T("Alert/Guide_TotalPoint", "The island level rises with the scores of all your villages.",
  "섬 레벨은 모든 마을 점수의 합으로 올라갑니다.",
  "El nivel de la isla sube con la puntuación de todos tus pueblos.",
  "O nível da ilha sobe com a pontuação de todas as suas vilas.",
  "Le niveau de l'île augmente avec le score de tous vos villages.",
  "Уровень острова растёт вместе с очками всех ваших деревень.", "島レベルはすべての村のスコアで上がります。",
  "Die Inselstufe steigt mit den Punkten all deiner Dörfer.", "岛屿等级随所有村庄的分数提升。",
  "島嶼等級隨所有村莊的分數提升。", "Ada seviyesi tüm köylerinin puanıyla yükselir.")
T("Alert/Guide_VipPoint", "Earn VIP points with purchases to reach higher VIP levels and their bonuses.",
  "구매로 VIP 포인트를 모아 VIP 레벨과 혜택을 올리세요.",
  "Consigue puntos VIP con tus compras para subir de nivel VIP y obtener sus ventajas.",
  "Ganhe pontos VIP com compras para subir de nível VIP e ter seus bônus.",
  "Gagnez des points VIP grâce aux achats pour monter en niveau VIP et profiter de ses bonus.",
  "Получайте очки VIP за покупки, чтобы повышать уровень VIP и его бонусы.",
  "購入でVIPポイントを集めると、VIPレベルと特典が上がります。",
  "Sammle mit Käufen VIP-Punkte für höhere VIP-Stufen und ihre Boni.", "通过购买获得VIP点数，提升VIP等级并享受加成。",
  "透過購買獲得VIP點數，提升VIP等級並享受加成。",
  "Satın alımlarla VIP puanı kazan, daha yüksek VIP seviyelerine ve bonuslarına ulaş.")
T("Alert/LackOfRunes", "Not enough runes.", "룬이 부족합니다.", "No tienes suficientes runas.", "Runas insuficientes.",
  "Pas assez de runes.", "Недостаточно рун.", "ルーンが足りません。", "Nicht genug Runen.", "符文不足。", "符文不足。",
  "Yeterli rün yok.")
T("Alert/LackOfUpgrade", "The requirements for this upgrade are not met yet.", "업그레이드 조건을 아직 만족하지 않았습니다.",
  "Aún no se cumplen los requisitos de esta mejora.", "Os requisitos desta melhoria ainda não foram atendidos.",
  "Les conditions de cette amélioration ne sont pas encore remplies.", "Условия улучшения пока не выполнены.",
  "アップグレードの条件をまだ満たしていません。", "Die Voraussetzungen für diesen Ausbau sind noch nicht erfüllt.",
  "尚未满足升级条件。", "尚未滿足升級條件。", "Bu yükseltmenin koşulları henüz sağlanmadı.")
T("Alert/OutOfCruiseSlot", "No free berth at the lighthouse.", "등대에 빈 자리가 없습니다.",
  "No hay ningún amarre libre en el faro.", "Não há vaga livre no farol.", "Aucune place libre au phare.",
  "У маяка нет свободного места.", "灯台に空きがありません。", "Am Leuchtturm ist kein Liegeplatz frei.",
  "灯塔没有空位。", "燈塔沒有空位。", "Deniz fenerinde boş yer yok.")
T("Alert/SkipNoReward", "The video was skipped, so there is no reward.", "영상을 건너뛰어 보상이 없습니다.",
  "Has saltado el vídeo, así que no hay recompensa.", "O vídeo foi pulado, então não há recompensa.",
  "La vidéo a été passée : pas de récompense.", "Видео пропущено, награды нет.",
  "動画をスキップしたため報酬はありません。", "Das Video wurde übersprungen, daher gibt es keine Belohnung.",
  "视频已跳过，没有奖励。", "影片已略過，沒有獎勵。", "Video atlandığı için ödül yok.")
T("Alert/OutOfRecycleWaste", "There is no garbage to recycle.", "재활용할 쓰레기가 없습니다.",
  "No hay basura que reciclar.", "Não há lixo para reciclar.", "Il n'y a aucun déchet à recycler.",
  "Нет мусора для переработки.", "リサイクルするゴミがありません。", "Es gibt keinen Müll zum Recyceln.",
  "没有可回收的垃圾。", "沒有可回收的垃圾。", "Geri dönüştürülecek çöp yok.")
T("Alert/CooltimeLimit", "Not ready yet. Please wait a little.", "아직 준비되지 않았습니다. 조금만 기다려 주세요.",
  "Aún no está listo. Espera un poco.", "Ainda não está pronto. Aguarde um pouco.",
  "Pas encore prêt. Patientez un peu.", "Ещё не готово. Подождите немного.",
  "まだ準備ができていません。少しお待ちください。", "Noch nicht bereit. Bitte warte ein wenig.",
  "尚未就绪，请稍等。", "尚未就緒，請稍等。", "Henüz hazır değil. Lütfen biraz bekle.")
T("Alert/UnableDate", "These ruins cannot be explored today.", "오늘은 이 유적을 탐험할 수 없습니다.",
  "Hoy no se pueden explorar estas ruinas.", "Estas ruínas não podem ser exploradas hoje.",
  "Ces ruines ne peuvent pas être explorées aujourd'hui.", "Сегодня эти руины исследовать нельзя.",
  "今日はこの遺跡を探検できません。", "Diese Ruinen können heute nicht erkundet werden.", "今天无法探索该遗迹。",
  "今天無法探索該遺跡。", "Bu harabeler bugün keşfedilemez.")
T("Alert/FullOfAirplanes", "Every airport slot is taken.", "공항 자리가 모두 찼습니다.",
  "Todas las plazas del aeropuerto están ocupadas.", "Todas as vagas do aeroporto estão ocupadas.",
  "Tous les emplacements de l'aéroport sont pris.", "Все места в аэропорту заняты.",
  "空港の枠がすべて埋まっています。", "Alle Plätze am Flughafen sind belegt.", "机场位置已满。", "機場位置已滿。",
  "Havalimanındaki tüm yerler dolu.")
T("Alert/OutOfMails", "Your mailbox is empty.", "우편함이 비어 있습니다.", "Tu buzón está vacío.",
  "Sua caixa de correio está vazia.", "Votre boîte aux lettres est vide.", "Почтовый ящик пуст.",
  "メールボックスは空です。", "Dein Postfach ist leer.", "邮箱是空的。", "郵箱是空的。", "Posta kutun boş.")
T("Alert/FriendSendGiftLimit", "You already sent this friend a gift. Try again later.",
  "이미 이 친구에게 선물을 보냈습니다. 나중에 다시 시도하세요.",
  "Ya has enviado un regalo a este amigo. Inténtalo más tarde.",
  "Você já enviou um presente a este amigo. Tente mais tarde.",
  "Vous avez déjà envoyé un cadeau à cet ami. Réessayez plus tard.",
  "Вы уже отправили подарок этому другу. Попробуйте позже.",
  "このフレンドにはプレゼントを送ったばかりです。後でもう一度お試しください。",
  "Du hast diesem Freund schon ein Geschenk geschickt. Versuch es später noch einmal.",
  "已向该好友赠送礼物，请稍后再试。", "已向該好友贈送禮物，請稍後再試。",
  "Bu arkadaşına zaten hediye gönderdin. Daha sonra tekrar dene.")
T("Alert/FriendDeleteCompleted", "The friend was removed.", "친구를 삭제했습니다.", "Se ha eliminado al amigo.",
  "O amigo foi removido.", "L'ami a été supprimé.", "Друг удалён.", "フレンドを削除しました。",
  "Der Freund wurde entfernt.", "已删除好友。", "已刪除好友。", "Arkadaş silindi.")
T("Alert/FriendNumberRewardLack", "You need more friends for this reward.", "이 보상을 받으려면 친구가 더 필요합니다.",
  "Necesitas más amigos para esta recompensa.", "Você precisa de mais amigos para esta recompensa.",
  "Il vous faut plus d'amis pour cette récompense.", "Для этой награды нужно больше друзей.",
  "この報酬にはもっとフレンドが必要です。", "Für diese Belohnung brauchst du mehr Freunde.", "需要更多好友才能领取该奖励。",
  "需要更多好友才能領取該獎勵。", "Bu ödül için daha fazla arkadaşa ihtiyacın var.")
T("Alert/FriendRewardGetAlready", "You already claimed this reward.", "이미 받은 보상입니다.",
  "Ya has reclamado esta recompensa.", "Você já resgatou esta recompensa.", "Vous avez déjà obtenu cette récompense.",
  "Вы уже получили эту награду.", "この報酬は受け取り済みです。", "Diese Belohnung hast du schon erhalten.",
  "已领取该奖励。", "已領取該獎勵。", "Bu ödülü zaten aldın.")
T("Alert/FriendNumberMaxLimit", "You cannot have more than 50 friends.", "친구는 최대 50명까지입니다.",
  "No puedes tener más de 50 amigos.", "Você não pode ter mais de 50 amigos.",
  "Vous ne pouvez pas avoir plus de 50 amis.", "Нельзя иметь больше 50 друзей.", "フレンドは最大50人までです。",
  "Du kannst höchstens 50 Freunde haben.", "好友最多50人。", "好友最多50人。", "En fazla 50 arkadaşın olabilir.")
T("Alert/FriendCodeInvalid", "This friend code is not valid.", "유효하지 않은 친구 코드입니다.",
  "Este código de amigo no es válido.", "Este código de amigo não é válido.", "Ce code ami n'est pas valide.",
  "Этот код друга недействителен.", "無効なフレンドコードです。", "Dieser Freundescode ist ungültig.", "该好友码无效。",
  "該好友碼無效。", "Bu arkadaş kodu geçersiz.")
T("Alert/UnableGetReward", "This reward cannot be claimed.", "이 보상은 받을 수 없습니다.",
  "No se puede reclamar esta recompensa.", "Esta recompensa não pode ser resgatada.",
  "Cette récompense ne peut pas être obtenue.", "Эту награду нельзя получить.", "この報酬は受け取れません。",
  "Diese Belohnung kann nicht abgeholt werden.", "无法领取该奖励。", "無法領取該獎勵。", "Bu ödül alınamaz.")
T("Alert/UnableGetLavaStone", "You hold 170 lava or more. Spend some to collect again.",
  "용암을 170개 이상 보유 중입니다. 사용한 뒤 다시 채집하세요.",
  "Tienes 170 de lava o más. Gasta algo para volver a recoger.",
  "Você tem 170 de lava ou mais. Gaste um pouco para coletar de novo.",
  "Vous avez 170 de lave ou plus. Dépensez-en pour récolter à nouveau.",
  "У вас 170 лавы или больше. Потратьте часть, чтобы добывать снова.",
  "溶岩が170以上あります。使ってから採りに来てください。",
  "Du hast 170 Lava oder mehr. Gib etwas aus, um wieder abzubauen.",
  "熔岩已达170或以上。用掉一些后再来采集。", "熔岩已達170或以上。用掉一些後再來採集。",
  "170 veya daha fazla lavın var. Tekrar toplamak için biraz harca.")
T("Alert/FriendDeleteUnableByHomestay", "This friend is staying in your village and cannot be removed.",
  "마을에 머무는 친구는 삭제할 수 없습니다.",
  "Este amigo se aloja en tu pueblo y no se puede eliminar.",
  "Este amigo está hospedado na sua vila e não pode ser removido.",
  "Cet ami loge dans votre village et ne peut pas être supprimé.",
  "Этот друг гостит в вашей деревне, удалить его нельзя.", "村に滞在中のフレンドは削除できません。",
  "Dieser Freund wohnt in deinem Dorf und kann nicht entfernt werden.", "该好友正在村庄入住，无法删除。",
  "該好友正在村莊入住，無法刪除。", "Bu arkadaşın köyünde kalıyor, silinemez.")
T("Alert/FriendAlreadyInHomestay", "This friend is already staying in a village.", "이미 마을에 머무는 친구입니다.",
  "Este amigo ya se aloja en un pueblo.", "Este amigo já está hospedado em uma vila.",
  "Cet ami loge déjà dans un village.", "Этот друг уже гостит в деревне.", "このフレンドはすでに村に滞在中です。",
  "Dieser Freund wohnt schon in einem Dorf.", "该好友已在村庄入住。", "該好友已在村莊入住。",
  "Bu arkadaş zaten bir köyde kalıyor.")
T("Alert/HomestayMaxLimit", "The homestay is full.", "홈스테이가 가득 찼습니다.", "El alojamiento está lleno.",
  "A hospedagem está cheia.", "Le gîte est complet.", "Гостевой дом заполнен.", "ホームステイは満室です。",
  "Die Unterkunft ist voll.", "民宿已满。", "民宿已滿。", "Pansiyon dolu.")
T("Alert/HomestayUnableFriend", "This friend cannot be removed right now.", "지금은 이 친구를 삭제할 수 없습니다.",
  "Ahora no se puede eliminar a este amigo.", "Este amigo não pode ser removido agora.",
  "Cet ami ne peut pas être supprimé pour le moment.", "Сейчас этого друга удалить нельзя.",
  "現在このフレンドは削除できません。", "Dieser Freund kann gerade nicht entfernt werden.", "现在无法删除该好友。",
  "現在無法刪除該好友。", "Bu arkadaş şu anda silinemez.")
T("Alert/NewsNoContent", "There is no news right now.", "지금은 소식이 없습니다.", "Ahora no hay noticias.",
  "Não há novidades no momento.", "Aucune nouvelle pour le moment.", "Сейчас новостей нет.", "現在お知らせはありません。",
  "Gerade gibt es keine Neuigkeiten.", "暂无新消息。", "暫無新消息。", "Şu anda haber yok.")
T("Alert/ToDoNoCompleted", "Finish the mission first.", "먼저 미션을 완료하세요.", "Primero completa la misión.",
  "Primeiro conclua a missão.", "Terminez d'abord la mission.", "Сначала выполните задание.",
  "先にミッションを達成してください。", "Schließ zuerst die Mission ab.", "请先完成任务。", "請先完成任務。",
  "Önce görevi tamamla.")
T("Alert/StepTutorialLimit", "Not available during the tutorial.", "튜토리얼 중에는 할 수 없습니다.",
  "No disponible durante el tutorial.", "Indisponível durante o tutorial.", "Indisponible pendant le tutoriel.",
  "Недоступно во время обучения.", "チュートリアル中は利用できません。", "Während des Tutorials nicht verfügbar.",
  "教程期间无法使用。", "教學期間無法使用。", "Eğitim sırasında kullanılamaz.")
T("Alert/Guide_Worker", "Residences give workers. Other buildings need free workers to be built.",
  "주택은 일꾼을 제공합니다. 다른 건물을 지으려면 일꾼이 필요합니다.",
  "Las residencias dan trabajadores. Los demás edificios los necesitan para construirse.",
  "Residências fornecem trabalhadores. Os outros prédios precisam deles para serem construídos.",
  "Les résidences fournissent des ouvriers. Les autres bâtiments en ont besoin pour être construits.",
  "Жильё даёт рабочих. Для строительства других зданий нужны свободные рабочие.",
  "住宅は作業員を生みます。ほかの建物を建てるには作業員が必要です。",
  "Wohnhäuser bringen Arbeiter. Andere Gebäude brauchen freie Arbeiter zum Bauen.",
  "住宅提供工人，建造其他建筑需要空闲工人。", "住宅提供工人，建造其他建築需要空閒工人。",
  "Konutlar işçi sağlar. Diğer binaları kurmak için boş işçi gerekir.")
T("Alert/Guide_Visitor", "Visitors come as the village level rises. Hotels give them beds.",
  "마을 레벨이 오르면 방문객이 찾아옵니다. 호텔은 침대를 제공합니다.",
  "Los visitantes llegan al subir el nivel del pueblo. Los hoteles les dan camas.",
  "Os visitantes chegam quando o nível da vila sobe. Hotéis oferecem camas.",
  "Les visiteurs arrivent quand le niveau du village monte. Les hôtels leur offrent des lits.",
  "Гости приходят с ростом уровня деревни. Отели дают им кровати.",
  "村レベルが上がると観光客が訪れます。ホテルはベッドを提供します。",
  "Besucher kommen, wenn die Dorfstufe steigt. Hotels geben ihnen Betten.",
  "村庄等级提升后会有游客到访，酒店为他们提供床位。", "村莊等級提升後會有遊客到訪，飯店為他們提供床位。",
  "Köy seviyesi yükseldikçe ziyaretçiler gelir. Oteller onlara yatak sağlar.")
T("Alert/Guide_Festival", "Collect the visitors' tune bubbles to start a festival.",
  "방문객의 음표 말풍선을 모으면 축제가 시작됩니다.",
  "Recoge las burbujas musicales de los visitantes para empezar una fiesta.",
  "Colete as bolhas musicais dos visitantes para começar um festival.",
  "Récoltez les bulles musicales des visiteurs pour lancer un festival.",
  "Собирайте музыкальные пузыри гостей, чтобы начать праздник.",
  "観光客の音符の吹き出しを集めるとお祭りが始まります。",
  "Sammle die Musikblasen der Besucher, um ein Fest zu starten.", "收集游客的音符气泡即可开始庆典。",
  "收集遊客的音符氣泡即可開始慶典。", "Festivali başlatmak için ziyaretçilerin nota baloncuklarını topla.")
T("Alert/Guide_Cruise", "Cruises invited at the lighthouse bring extra visitors for a while.",
  "등대에서 초대한 크루즈가 한동안 방문객을 더 데려옵니다.",
  "Los cruceros invitados en el faro traen visitantes extra durante un tiempo.",
  "Cruzeiros convidados no farol trazem visitantes extras por um tempo.",
  "Les croisières invitées au phare amènent des visiteurs en plus pendant un temps.",
  "Круизы, приглашённые у маяка, на время приводят дополнительных гостей.",
  "灯台で招いたクルーズ船がしばらく観光客を増やします。",
  "Am Leuchtturm eingeladene Kreuzfahrten bringen eine Zeit lang zusätzliche Besucher.",
  "在灯塔邀请的游轮会在一段时间内带来额外游客。", "在燈塔邀請的郵輪會在一段時間內帶來額外遊客。",
  "Deniz fenerinden davet edilen gemiler bir süre ek ziyaretçi getirir.")
T("Alert/Guide_TotalVisitor", "All the visitors of your island: villages, cruises and flights.",
  "섬의 전체 방문객: 마을, 크루즈, 항공편.", "Todos los visitantes de tu isla: pueblos, cruceros y vuelos.",
  "Todos os visitantes da sua ilha: vilas, cruzeiros e voos.",
  "Tous les visiteurs de votre île : villages, croisières et vols.",
  "Все гости вашего острова: деревни, круизы и рейсы.", "島全体の観光客：村、クルーズ、フライト。",
  "Alle Besucher deiner Insel: Dörfer, Kreuzfahrten und Flüge.", "全岛游客：村庄、游轮与航班。",
  "全島遊客：村莊、郵輪與航班。", "Adandaki tüm ziyaretçiler: köyler, gemiler ve uçuşlar.")
T("Alert/Guide_Airplane", "Flights bring visitors to the island. Upgrade the airport for more slots.",
  "항공편이 섬에 방문객을 데려옵니다. 공항을 업그레이드하면 자리가 늘어납니다.",
  "Los vuelos traen visitantes a la isla. Mejora el aeropuerto para tener más plazas.",
  "Os voos trazem visitantes à ilha. Melhore o aeroporto para ter mais vagas.",
  "Les vols amènent des visiteurs sur l'île. Améliorez l'aéroport pour plus d'emplacements.",
  "Рейсы привозят гостей на остров. Улучшайте аэропорт, чтобы мест было больше.",
  "フライトが島に観光客を運びます。空港を強化すると枠が増えます。",
  "Flüge bringen Besucher auf die Insel. Baue den Flughafen für mehr Plätze aus.",
  "航班为岛屿带来游客。升级机场可增加位置。", "航班為島嶼帶來遊客。升級機場可增加位置。",
  "Uçuşlar adaya ziyaretçi getirir. Daha fazla yer için havalimanını geliştir.")
T("Alert/NearByBonus", "Some buildings earn more next to certain neighbours. Try different spots!",
  "어떤 건물은 특정 이웃 옆에서 더 많이 법니다. 여러 자리에 놓아 보세요!",
  "Algunos edificios ganan más junto a ciertos vecinos. ¡Prueba otros sitios!",
  "Alguns prédios rendem mais perto de certos vizinhos. Experimente outros lugares!",
  "Certains bâtiments rapportent plus à côté de certains voisins. Essayez d'autres places !",
  "Некоторые здания приносят больше рядом с определёнными соседями. Пробуйте разные места!",
  "建物によっては特定の隣の建物でもっと稼げます。いろいろな場所を試しましょう！",
  "Manche Gebäude bringen neben bestimmten Nachbarn mehr ein. Probier andere Plätze!",
  "有些建筑在特定邻居旁收益更高，多试试不同位置吧！", "有些建築在特定鄰居旁收益更高，多試試不同位置吧！",
  "Bazı binalar belirli komşuların yanında daha çok kazandırır. Farklı yerler dene!")
T("Alert/StarBonus", "Every star in your collection adds to the gold your buildings earn.",
  "컬렉션의 별이 많을수록 건물이 버는 골드가 늘어납니다.",
  "Cada estrella de tu colección aumenta el oro que ganan tus edificios.",
  "Cada estrela da sua coleção aumenta o ouro que seus prédios rendem.",
  "Chaque étoile de votre collection augmente l'or gagné par vos bâtiments.",
  "Каждая звезда коллекции увеличивает золото, которое приносят здания.",
  "コレクションのスターが多いほど建物のゴールドが増えます。",
  "Jeder Stern deiner Sammlung erhöht das Gold deiner Gebäude.", "收藏中的每颗星都会增加建筑产出的金币。",
  "收藏中的每顆星都會增加建築產出的金幣。", "Koleksiyonundaki her yıldız binalarının kazandığı altını artırır.")
T("Alert/DataSave", "Your game was saved to the server.", "게임이 서버에 저장되었습니다.",
  "La partida se ha guardado en el servidor.", "Seu jogo foi salvo no servidor.",
  "Votre partie a été sauvegardée sur le serveur.", "Игра сохранена на сервере.", "ゲームをサーバーに保存しました。",
  "Dein Spiel wurde auf dem Server gespeichert.", "游戏已保存到服务器。", "遊戲已儲存到伺服器。",
  "Oyunun sunucuya kaydedildi.")
T("Alert/DataSaveFail", "Saving to the server failed. Please try again.", "서버 저장에 실패했습니다. 다시 시도해 주세요.",
  "No se ha podido guardar en el servidor. Inténtalo de nuevo.",
  "Falha ao salvar no servidor. Tente novamente.", "La sauvegarde sur le serveur a échoué. Réessayez.",
  "Не удалось сохранить на сервер. Попробуйте ещё раз.", "サーバーへの保存に失敗しました。もう一度お試しください。",
  "Speichern auf dem Server fehlgeschlagen. Bitte versuch es noch einmal.", "保存到服务器失败，请重试。",
  "儲存到伺服器失敗，請重試。", "Sunucuya kaydedilemedi. Lütfen tekrar dene.")
T("Alert/DataLoadFail", "Loading from the server failed. Please try again.", "서버에서 불러오지 못했습니다. 다시 시도해 주세요.",
  "No se ha podido cargar desde el servidor. Inténtalo de nuevo.",
  "Falha ao carregar do servidor. Tente novamente.", "Le chargement depuis le serveur a échoué. Réessayez.",
  "Не удалось загрузить с сервера. Попробуйте ещё раз.", "サーバーからの読み込みに失敗しました。もう一度お試しください。",
  "Laden vom Server fehlgeschlagen. Bitte versuch es noch einmal.", "从服务器读取失败，请重试。",
  "從伺服器讀取失敗，請重試。", "Sunucudan yüklenemedi. Lütfen tekrar dene.")
T("Alert/DataLoadLimit", "You just loaded a saved game. Please wait 10 minutes before loading again.",
  "방금 저장 데이터를 불러왔습니다. 10분 후에 다시 불러올 수 있습니다.",
  "Acabas de cargar una partida. Espera 10 minutos para volver a cargar.",
  "Você acabou de carregar um jogo salvo. Aguarde 10 minutos para carregar de novo.",
  "Vous venez de charger une sauvegarde. Attendez 10 minutes avant de recharger.",
  "Вы только что загрузили сохранение. Подождите 10 минут до следующей загрузки.",
  "セーブデータを読み込んだばかりです。10分後に再度読み込めます。",
  "Du hast gerade einen Spielstand geladen. Warte 10 Minuten bis zum nächsten Laden.",
  "刚刚读取过存档，请10分钟后再读取。", "剛剛讀取過存檔，請10分鐘後再讀取。",
  "Az önce bir kayıt yükledin. Tekrar yüklemeden önce 10 dakika bekle.")
T("Alert/CouponFail", "This coupon cannot be used.", "사용할 수 없는 쿠폰입니다.", "Este cupón no se puede usar.",
  "Este cupom não pode ser usado.", "Ce coupon ne peut pas être utilisé.", "Этот купон нельзя использовать.",
  "このクーポンは使用できません。", "Dieser Gutschein kann nicht eingelöst werden.", "该优惠码无法使用。",
  "該優惠碼無法使用。", "Bu kupon kullanılamaz.")

# ---- Tip: the loading screen (17 and 18 are the first two a new player sees)
TIPS = [
    ("Tap a building to see its level, gold and view bonus.", "건물을 탭하면 레벨, 골드, 전망 보너스를 볼 수 있습니다.",
     "Toca un edificio para ver su nivel, su oro y su bonificación de vista.",
     "Toque em um prédio para ver nível, ouro e bônus de vista.",
     "Touchez un bâtiment pour voir son niveau, son or et son bonus de vue.",
     "Нажмите на здание, чтобы увидеть его уровень, золото и бонус вида.",
     "建物をタップするとレベル、ゴールド、眺めボーナスを確認できます。",
     "Tippe auf ein Gebäude, um Stufe, Gold und Aussichtsbonus zu sehen.",
     "点击建筑可查看等级、金币和景观加成。", "點擊建築可查看等級、金幣和景觀加成。",
     "Seviyesini, altınını ve manzara bonusunu görmek için bir binaya dokun."),
    ("Tall buildings in front can block the view of the ones behind.", "앞의 높은 건물은 뒤 건물의 전망을 가릴 수 있습니다.",
     "Los edificios altos delante pueden tapar la vista de los de detrás.",
     "Prédios altos na frente podem bloquear a vista dos de trás.",
     "Les grands bâtiments devant peuvent boucher la vue de ceux de derrière.",
     "Высокие здания впереди могут закрыть вид тем, что стоят позади.",
     "手前の高い建物は後ろの建物の眺めをさえぎることがあります。",
     "Hohe Gebäude vorne können denen dahinter die Aussicht verbauen.",
     "前方的高楼可能会遮挡后方建筑的景观。", "前方的高樓可能會遮擋後方建築的景觀。",
     "Öndeki yüksek binalar arkadakilerin manzarasını kapatabilir."),
    ("Spare copies of a building are the materials for its level-up.", "같은 건물의 남는 카드가 레벨업 재료가 됩니다.",
     "Las copias sobrantes de un edificio son el material para subirlo de nivel.",
     "Cópias extras de um prédio são o material para subir o nível dele.",
     "Les exemplaires en trop d'un bâtiment servent de matériaux pour le faire monter de niveau.",
     "Лишние копии здания — материал для повышения его уровня.",
     "同じ建物の余ったコピーがレベルアップの素材になります。",
     "Überzählige Exemplare eines Gebäudes sind das Material für seinen Stufenaufstieg.",
     "同一建筑的多余副本可作为升级材料。", "同一建築的多餘副本可作為升級材料。",
     "Bir binanın fazla kopyaları seviye atlatma malzemesidir."),
    ("From level 3 a building collects its gold by itself.", "레벨 3부터는 건물이 골드를 자동으로 모읍니다.",
     "Desde el nivel 3, un edificio recoge su oro solo.", "A partir do nível 3, o prédio coleta o ouro sozinho.",
     "Dès le niveau 3, un bâtiment récolte son or tout seul.", "С 3-го уровня здание само собирает золото.",
     "レベル3からは建物が自動でゴールドを集めます。", "Ab Stufe 3 sammelt ein Gebäude sein Gold selbst ein.",
     "建筑达到3级后会自动收取金币。", "建築達到3級後會自動收取金幣。",
     "3. seviyeden itibaren bina altınını kendisi toplar."),
    ("Working buildings leave garbage. Clean it up to keep your village tidy.",
     "운영 중인 건물은 쓰레기를 남깁니다. 마을을 깨끗하게 치워 주세요.",
     "Los edificios en funcionamiento dejan basura. Límpiala para mantener el pueblo limpio.",
     "Prédios em funcionamento deixam lixo. Limpe para manter a vila arrumada.",
     "Les bâtiments en activité laissent des déchets. Ramassez-les pour garder le village propre.",
     "Работающие здания оставляют мусор. Убирайте его, чтобы деревня была чистой.",
     "稼働中の建物はゴミを出します。片付けて村をきれいに保ちましょう。",
     "Arbeitende Gebäude hinterlassen Müll. Räum ihn weg, damit dein Dorf sauber bleibt.",
     "运营中的建筑会产生垃圾，及时清理让村庄保持整洁。", "營運中的建築會產生垃圾，及時清理讓村莊保持整潔。",
     "Çalışan binalar çöp bırakır. Köyünü temiz tutmak için onu temizle."),
    ("The recycling center on the world map takes your villages' garbage.", "월드맵의 재활용 센터가 마을의 쓰레기를 처리합니다.",
     "El centro de reciclaje del mapa recibe la basura de tus pueblos.",
     "A central de reciclagem do mapa recebe o lixo das suas vilas.",
     "Le centre de recyclage de la carte reçoit les déchets de vos villages.",
     "Центр переработки на карте мира принимает мусор ваших деревень.",
     "ワールドマップのリサイクルセンターが村のゴミを引き受けます。",
     "Das Recyclingzentrum auf der Weltkarte nimmt den Müll deiner Dörfer auf.",
     "世界地图上的回收中心负责处理村庄的垃圾。", "世界地圖上的回收中心負責處理村莊的垃圾。",
     "Dünya haritasındaki geri dönüşüm merkezi köylerinin çöpünü alır."),
    ("Harvest the farm on the world map for extra gold.", "월드맵의 농장에서 수확하면 골드를 더 얻습니다.",
     "Cosecha la granja del mapa para conseguir oro extra.", "Colha a fazenda do mapa para ganhar ouro extra.",
     "Récoltez la ferme de la carte pour gagner de l'or en plus.",
     "Собирайте урожай на ферме на карте мира ради дополнительного золота.",
     "ワールドマップの農場で収穫するとゴールドが手に入ります。",
     "Ernte den Bauernhof auf der Weltkarte für zusätzliches Gold ab.",
     "在世界地图的农场收获可获得额外金币。", "在世界地圖的農場收穫可獲得額外金幣。",
     "Ek altın için dünya haritasındaki çiftlikte hasat yap."),
    ("Lava from the quarry pays for building and levelling up.", "채석장의 용암으로 건설과 레벨업 비용을 냅니다.",
     "La lava de la cantera paga la construcción y las subidas de nivel.",
     "A lava da pedreira paga a construção e as subidas de nível.",
     "La lave de la carrière paie les constructions et les montées de niveau.",
     "Лава из карьера нужна для строительства и повышения уровня.",
     "採石場の溶岩で建設やレベルアップの費用を払います。",
     "Lava aus dem Steinbruch bezahlt Bauen und Stufenaufstiege.",
     "采石场的熔岩用于建造和升级。", "採石場的熔岩用於建造和升級。",
     "Ocaktan gelen lav, inşa ve seviye atlatma bedelini öder."),
    ("Invite a cruise at the lighthouse to bring more visitors.", "등대에서 크루즈를 초대하면 방문객이 늘어납니다.",
     "Invita un crucero en el faro para traer más visitantes.", "Convide um cruzeiro no farol para trazer mais visitantes.",
     "Invitez une croisière au phare pour attirer plus de visiteurs.",
     "Пригласите круиз у маяка, чтобы привлечь больше гостей.", "灯台でクルーズを招くと観光客が増えます。",
     "Lade am Leuchtturm eine Kreuzfahrt ein, um mehr Besucher zu holen.", "在灯塔邀请游轮可带来更多游客。",
     "在燈塔邀請郵輪可帶來更多遊客。", "Daha çok ziyaretçi için deniz fenerinden bir gemi davet et."),
    ("Each ruin can be explored on its own days of the week.", "유적마다 탐험할 수 있는 요일이 정해져 있습니다.",
     "Cada ruina se puede explorar en sus propios días de la semana.",
     "Cada ruína pode ser explorada em seus próprios dias da semana.",
     "Chaque ruine s'explore certains jours de la semaine.", "Каждые руины можно исследовать в свои дни недели.",
     "遺跡ごとに探検できる曜日が決まっています。", "Jede Ruine kann an bestimmten Wochentagen erkundet werden.",
     "每座遗迹都有固定的探索日。", "每座遺跡都有固定的探索日。", "Her harabe haftanın belirli günlerinde keşfedilebilir."),
    ("Runes from the ruins raise skills in the museum.", "유적에서 얻은 룬으로 박물관의 스킬을 올립니다.",
     "Las runas de las ruinas mejoran las habilidades del museo.", "As runas das ruínas melhoram as habilidades do museu.",
     "Les runes des ruines améliorent les compétences du musée.", "Руны из руин повышают навыки в музее.",
     "遺跡のルーンで博物館のスキルを上げられます。", "Runen aus den Ruinen verbessern die Fähigkeiten im Museum.",
     "遗迹中的符文可用于提升博物馆技能。", "遺跡中的符文可用於提升博物館技能。", "Harabelerden gelen rünler müzedeki yetenekleri yükseltir."),
    ("Flights at the airport bring visitors from far away.", "공항의 항공편이 먼 곳의 방문객을 데려옵니다.",
     "Los vuelos del aeropuerto traen visitantes de lejos.", "Os voos do aeroporto trazem visitantes de longe.",
     "Les vols de l'aéroport amènent des visiteurs de loin.", "Рейсы в аэропорту привозят гостей издалека.",
     "空港のフライトが遠くから観光客を運びます。", "Flüge am Flughafen bringen Besucher von weit her.",
     "机场的航班会带来远方的游客。", "機場的航班會帶來遠方的遊客。", "Havalimanındaki uçuşlar uzaklardan ziyaretçi getirir."),
    ("Every star in your collection adds to your buildings' gold.", "컬렉션의 별은 건물의 골드를 늘려 줍니다.",
     "Cada estrella de tu colección aumenta el oro de tus edificios.",
     "Cada estrela da sua coleção aumenta o ouro dos seus prédios.",
     "Chaque étoile de votre collection augmente l'or de vos bâtiments.",
     "Каждая звезда коллекции увеличивает золото зданий.", "コレクションのスターは建物のゴールドを増やします。",
     "Jeder Stern deiner Sammlung erhöht das Gold deiner Gebäude.", "收藏中的每颗星都会增加建筑的金币。",
     "收藏中的每顆星都會增加建築的金幣。", "Koleksiyonundaki her yıldız binalarının altınını artırır."),
    ("Finish missions in the to-do list for rewards.", "할 일 목록의 미션을 완료하고 보상을 받으세요.",
     "Completa las misiones de la lista de tareas para ganar recompensas.",
     "Conclua as missões da lista de tarefas para ganhar recompensas.",
     "Terminez les missions de la liste de tâches pour gagner des récompenses.",
     "Выполняйте задания из списка дел, чтобы получать награды.",
     "やることリストのミッションを達成して報酬をもらいましょう。",
     "Erledige die Missionen der Aufgabenliste für Belohnungen.", "完成待办清单中的任务即可获得奖励。",
     "完成待辦清單中的任務即可獲得獎勵。", "Ödüller için yapılacaklar listesindeki görevleri tamamla."),
    ("Add friends with their friend code and send each other gifts.", "친구 코드로 친구를 추가하고 선물을 주고받으세요.",
     "Añade amigos con su código y enviaos regalos.", "Adicione amigos pelo código e troquem presentes.",
     "Ajoutez des amis avec leur code ami et envoyez-vous des cadeaux.",
     "Добавляйте друзей по коду и дарите друг другу подарки.",
     "フレンドコードでフレンドを追加して、プレゼントを贈り合いましょう。",
     "Füge Freunde per Freundescode hinzu und schickt euch Geschenke.", "用好友码添加好友，互相赠送礼物吧。",
     "用好友碼新增好友，互相贈送禮物吧。", "Arkadaş koduyla arkadaş ekle ve birbirinize hediye gönderin."),
    ("Save your game to the server in the settings so you never lose it.",
     "설정에서 게임을 서버에 저장하면 잃어버리지 않습니다.",
     "Guarda la partida en el servidor desde los ajustes para no perderla nunca.",
     "Salve o jogo no servidor nas configurações para nunca perdê-lo.",
     "Sauvegardez votre partie sur le serveur dans les réglages pour ne jamais la perdre.",
     "Сохраняйте игру на сервере в настройках, чтобы никогда её не потерять.",
     "設定でゲームをサーバーに保存すれば、なくす心配はありません。",
     "Speichere dein Spiel in den Einstellungen auf dem Server, damit es nie verloren geht.",
     "在设置中将游戏保存到服务器，就不会丢失进度。", "在設定中將遊戲儲存到伺服器，就不會遺失進度。",
     "Oyununu hiç kaybetmemek için ayarlardan sunucuya kaydet."),
    ("Welcome to the island! Build your first village and make it shine.",
     "섬에 오신 것을 환영합니다! 첫 마을을 지어 빛나게 만들어 보세요.",
     "¡Bienvenido a la isla! Construye tu primer pueblo y hazlo brillar.",
     "Bem-vindo à ilha! Construa sua primeira vila e faça-a brilhar.",
     "Bienvenue sur l'île ! Construisez votre premier village et faites-le briller.",
     "Добро пожаловать на остров! Постройте первую деревню и сделайте её прекрасной.",
     "島へようこそ！最初の村をつくって輝かせましょう。",
     "Willkommen auf der Insel! Bau dein erstes Dorf und bring es zum Strahlen.",
     "欢迎来到小岛！建造你的第一个村庄，让它闪耀吧。", "歡迎來到小島！建造你的第一個村莊，讓它閃耀吧。",
     "Adaya hoş geldin! İlk köyünü kur ve onu parlat."),
    ("Draw buildings from the pick box, then place them on free tiles.",
     "뽑기 상자에서 건물을 뽑아 빈 땅에 배치하세요.",
     "Saca edificios de la caja de sorteo y colócalos en casillas libres.",
     "Tire prédios da caixa de sorteio e coloque-os em espaços livres.",
     "Tirez des bâtiments de la boîte de tirage, puis placez-les sur des cases libres.",
     "Получайте здания из ящика выбора и ставьте их на свободные клетки.",
     "ピックボックスから建物を引いて、空いている土地に置きましょう。",
     "Zieh Gebäude aus der Auswahlbox und stell sie auf freie Felder.",
     "从抽取箱中抽出建筑，再放到空地上。", "從抽取箱中抽出建築，再放到空地上。",
     "Seçim kutusundan bina çek ve boş karelere yerleştir."),
    ("A higher village level brings more visitors and more gold.", "마을 레벨이 높을수록 방문객과 골드가 늘어납니다.",
     "Un nivel de pueblo más alto trae más visitantes y más oro.",
     "Um nível de vila maior traz mais visitantes e mais ouro.",
     "Un niveau de village plus élevé amène plus de visiteurs et plus d'or.",
     "Чем выше уровень деревни, тем больше гостей и золота.", "村レベルが高いほど観光客とゴールドが増えます。",
     "Eine höhere Dorfstufe bringt mehr Besucher und mehr Gold.", "村庄等级越高，游客和金币越多。",
     "村莊等級越高，遊客和金幣越多。", "Daha yüksek köy seviyesi daha çok ziyaretçi ve altın getirir."),
    ("Restaurants feed your visitors; keep the food ratio high.", "레스토랑이 방문객에게 음식을 제공합니다. 음식 비율을 높게 유지하세요.",
     "Los restaurantes alimentan a tus visitantes; mantén alto el nivel de comida.",
     "Restaurantes alimentam os visitantes; mantenha a taxa de comida alta.",
     "Les restaurants nourrissent vos visiteurs : gardez un bon taux de nourriture.",
     "Рестораны кормят гостей — держите уровень еды высоким.",
     "レストランは観光客に食事を出します。食事率を高く保ちましょう。",
     "Restaurants versorgen deine Besucher; halte die Verpflegungsquote hoch.",
     "餐厅为游客提供餐食，请保持较高的餐饮比率。", "餐廳為遊客提供餐食，請保持較高的餐飲比率。",
     "Restoranlar ziyaretçileri doyurur; yemek oranını yüksek tut."),
    ("Landmarks raise the gold of every building in the village.", "랜드마크는 마을 모든 건물의 골드를 올려 줍니다.",
     "Los monumentos aumentan el oro de todos los edificios del pueblo.",
     "Monumentos aumentam o ouro de todos os prédios da vila.",
     "Les monuments augmentent l'or de tous les bâtiments du village.",
     "Достопримечательности увеличивают золото всех зданий деревни.",
     "ランドマークは村のすべての建物のゴールドを上げます。",
     "Wahrzeichen erhöhen das Gold aller Gebäude im Dorf.", "地标会提升村庄所有建筑的金币。",
     "地標會提升村莊所有建築的金幣。", "Simge yapılar köydeki tüm binaların altınını artırır."),
    ("Collect visitors' tune bubbles to start a festival.", "방문객의 음표 말풍선을 모으면 축제가 열립니다.",
     "Recoge las burbujas musicales de los visitantes para empezar una fiesta.",
     "Colete as bolhas musicais dos visitantes para começar um festival.",
     "Récoltez les bulles musicales des visiteurs pour lancer un festival.",
     "Собирайте музыкальные пузыри гостей, чтобы начать праздник.",
     "観光客の音符の吹き出しを集めるとお祭りが始まります。",
     "Sammle die Musikblasen der Besucher, um ein Fest zu starten.", "收集游客的音符气泡即可开始庆典。",
     "收集遊客的音符氣泡即可開始慶典。", "Festival başlatmak için ziyaretçilerin nota baloncuklarını topla."),
    ("Rare and holy buildings score far more than normal ones.", "레어와 신성한 건물은 일반 건물보다 훨씬 높은 점수를 줍니다.",
     "Los edificios raros y sagrados puntúan mucho más que los normales.",
     "Prédios raros e sagrados pontuam muito mais que os normais.",
     "Les bâtiments rares et sacrés rapportent bien plus de points que les normaux.",
     "Редкие и священные здания дают гораздо больше очков, чем обычные.",
     "レアとホーリーの建物は通常の建物よりずっと高いスコアになります。",
     "Seltene und heilige Gebäude bringen viel mehr Punkte als normale.", "稀有和神圣建筑的分数远高于普通建筑。",
     "稀有和神聖建築的分數遠高於普通建築。", "Nadir ve kutsal binalar normal olanlardan çok daha fazla puan verir."),
    ("VIP levels shorten build times and raise your gold.", "VIP 레벨은 건설 시간을 줄이고 골드를 늘려 줍니다.",
     "Los niveles VIP acortan las construcciones y aumentan tu oro.",
     "Os níveis VIP encurtam as construções e aumentam seu ouro.",
     "Les niveaux VIP raccourcissent les constructions et augmentent votre or.",
     "Уровни VIP сокращают время строительства и увеличивают золото.",
     "VIPレベルは建設時間を短くし、ゴールドを増やします。",
     "VIP-Stufen verkürzen Bauzeiten und erhöhen dein Gold.", "VIP等级可缩短建造时间并增加金币。",
     "VIP等級可縮短建造時間並增加金幣。", "VIP seviyeleri inşa sürelerini kısaltır ve altınını artırır."),
    ("Take photos of your village in photo mode and share them.", "포토 모드로 마을 사진을 찍어 공유해 보세요.",
     "Haz fotos de tu pueblo en el modo foto y compártelas.", "Tire fotos da sua vila no modo foto e compartilhe.",
     "Prenez des photos de votre village en mode photo et partagez-les.",
     "Фотографируйте деревню в фоторежиме и делитесь снимками.",
     "フォトモードで村の写真を撮ってシェアしましょう。",
     "Mach im Fotomodus Bilder von deinem Dorf und teile sie.", "在拍照模式中为村庄拍照并分享吧。",
     "在拍照模式中為村莊拍照並分享吧。", "Fotoğraf modunda köyünün fotoğraflarını çek ve paylaş."),
]
assert len(TIPS) == 25
for number, texts in enumerate(TIPS, start=1):
    T(f"Tip/Desc_Tip{number}", *texts)


# Each area of the game may keep its terms in a file of its own, tools/terms/<area>.py, written
# with the same T(...) calls; they are read in name order after the terms above.
for extra in sorted((pathlib.Path(__file__).resolve().parent / "terms").glob("*.py")):
    exec(compile(extra.read_text(encoding="utf-8"), str(extra), "exec"), {"T": T})


PLACEHOLDER = re.compile(r"\{\[[^\]]*\]\}|\{[A-Za-z0-9_]+\}")
FONT_INDEX = OUT.parent.parent / "Fonts" / "fonts.json"


def font_characters(path):
    """The code points a TrueType/OpenType face (the first of a collection) maps to glyphs."""
    data = pathlib.Path(path).read_bytes()
    u16 = lambda at: struct.unpack_from(">H", data, at)[0]
    u32 = lambda at: struct.unpack_from(">I", data, at)[0]
    base = u32(12) if data[:4] == b"ttcf" else 0
    cmap = next((u32(base + 12 + 16 * i + 8) for i in range(u16(base + 4))
                 if data[base + 12 + 16 * i:base + 16 + 16 * i] == b"cmap"), None)
    if cmap is None:
        raise ValueError(f"{path} has no character map")
    subtables = {(u16(cmap + 4 + 8 * i), u16(cmap + 6 + 8 * i)): cmap + u32(cmap + 8 + 8 * i)
                 for i in range(u16(cmap + 2))}
    chars = set()
    for key in ((3, 10), (0, 4), (3, 1), (0, 3)):
        at = subtables.get(key)
        if at is None:
            continue
        if u16(at) == 12:
            for g in range(u32(at + 12)):
                first, last, glyph = struct.unpack_from(">III", data, at + 16 + 12 * g)
                chars.update(range(first, last + 1))
        elif u16(at) == 4:
            segments = u16(at + 6) // 2
            ends, starts, deltas = at + 14, at + 16 + 2 * segments, at + 16 + 4 * segments
            offsets = at + 16 + 6 * segments
            for i in range(segments):
                first, last = u16(starts + 2 * i), u16(ends + 2 * i)
                delta, offset = u16(deltas + 2 * i), u16(offsets + 2 * i)
                for c in range(first, min(last, 0xFFFE) + 1):
                    glyph = c + delta if offset == 0 else u16(offsets + 2 * i + offset + 2 * (c - first))
                    if glyph & 0xFFFF:
                        chars.add(c)
    return chars


def font_files():
    """Font asset name -> file, as the desktop front end resolves them."""
    index = json.loads(FONT_INDEX.read_text(encoding="utf-8"))
    return {name: path if pathlib.Path(path).is_absolute() else str(FONT_INDEX.parent / path)
            for name, path in index.get("fonts", {}).items()}


def problems(terms, characters_of=None):
    """Why the terms cannot ship: an empty cell, a translation with other placeholders than the
    English text, a character the language's font ("System/GlobalFont") has no glyph for."""
    found = []
    fonts = dict(terms).get("System/GlobalFont")
    if characters_of is None:
        files, cache = font_files(), {}

        def characters_of(font):
            if font not in cache:
                path = files.get(font)
                cache[font] = font_characters(path) if path and pathlib.Path(path).exists() else None
            return cache[font]
    for key, texts in terms:
        for lang, text in zip(LANGUAGES, texts):
            if not text.strip():
                found.append(f"{key}: no {lang} text")
        english = sorted(PLACEHOLDER.findall(texts[0]))
        for lang, text in zip(LANGUAGES[1:], texts[1:]):
            if text.strip() and sorted(PLACEHOLDER.findall(text)) != english:
                found.append(f"{key}: the {lang} text has placeholders {sorted(PLACEHOLDER.findall(text))}, "
                             f"English {english}")
    if not fonts:
        return found + ["System/GlobalFont: no font per language"]
    for i, (lang, font) in enumerate(zip(LANGUAGES, fonts)):
        chars = characters_of(font)
        if chars is None:
            found.append(f"{lang}: font {font!r} is not installed (see data/Fonts/README.md); cannot check its text")
            continue
        for key, texts in terms:
            missing = dict.fromkeys(c for c in texts[i] if ord(c) not in chars and c not in "\n\r")
            if missing and not key.startswith("System/"):
                found.append(f"{key}: {font} cannot draw {''.join(missing)!r} of the {lang} text")
    return found


def render():
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    writer.writerow(["Key"] + LANGUAGES)
    seen = set()
    for key, texts in TERMS:
        assert key not in seen, f"{key} appears twice"
        assert len(texts) == len(LANGUAGES), key
        assert texts[0], f"{key} has no English text"
        seen.add(key)
        writer.writerow([key] + texts)
    return out.getvalue()


def main():
    text = render()
    faults = problems(TERMS)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} faults; the table was not written", file=sys.stderr)
        return 1
    if "--check" in sys.argv[1:]:
        current = OUT.read_text(encoding="utf-8") if OUT.exists() else ""
        if current != text:
            print(f"{OUT} is not what {pathlib.Path(__file__).name} writes; run it again", file=sys.stderr)
            return 1
        return 0
    OUT.write_text(text, encoding="utf-8")
    print(f"wrote {len(TERMS)} terms to {OUT}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
