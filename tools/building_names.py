"""Building names and descriptions in the ten languages after English, read by tools/make_tables.py.

An English name is a modifier and a noun ("Coral Villa", "Royal Tower"); each language puts its
own words together its own way:
  ko       modifier, space, noun                 산호 빌라
  ja       modifier (with its particle) + noun   サンゴのヴィラ
  zh       modifier + noun                       珊瑚别墅
  es/pt/fr noun, then a complement that needs no agreement with it (Villa Coral, Casa do Porto);
           only "royal" agrees in French, by the noun's gender
  de       one compound word, hyphenated when long (Korallenvilla, Terrakotta-Stadthaus)
  ru       adjective agreeing with the noun's gender (Коралловая вилла), or a phrase after it
  tr       an adjective before the bare noun (Güneşli Villa), or a noun before the noun's
           compound form (Mercan Villası)
A description is the name, then the type's role and the rank's note, written so that nothing in
the sentence has to agree with the name.
"""

LANGS = ["ko", "es", "pt", "fr", "ru", "ja", "de", "zh_cn", "zh_tw", "tr"]

# Modifier: ko, es, pt, fr, ru, ja, de, zh_cn, zh_tw, tr.
# ru: a masculine adjective (its other forms are derived) or "~phrase" put after the noun.
# tr: "a:" an adjective, "n:" a noun.
MODIFIERS = {
    "Coral": ("산호", "Coral", "Coral", "Corail", "коралловый", "サンゴの", "Korallen", "珊瑚", "珊瑚", "n:Mercan"),
    "Olive": ("올리브", "del Olivo", "das Oliveiras", "des Oliviers", "оливковый", "オリーブの", "Oliven", "橄榄",
              "橄欖", "n:Zeytin"),
    "Seaside": ("바닷가", "del Mar", "Beira-Mar", "du Rivage", "приморский", "海辺の", "Strand", "海滨", "海濱",
                "n:Sahil"),
    "Sunny": ("햇살", "del Sol", "do Sol", "Soleil", "солнечный", "ひだまりの", "Sonnen", "阳光", "陽光", "a:Güneşli"),
    "Pine": ("소나무", "del Pinar", "dos Pinheiros", "des Pins", "сосновый", "松の", "Pinien", "松林", "松林", "n:Çam"),
    "Lagoon": ("석호", "de la Laguna", "da Lagoa", "du Lagon", "~у лагуны", "ラグーンの", "Lagunen", "泻湖", "潟湖",
               "n:Lagün"),
    "Harbour": ("항구", "del Puerto", "do Porto", "du Port", "портовый", "港の", "Hafen", "港湾", "港灣", "n:Liman"),
    "Amber": ("앰버", "Ámbar", "Âmbar", "Ambre", "янтарный", "琥珀の", "Bernstein", "琥珀", "琥珀", "n:Kehribar"),
    "Driftwood": ("표류목", "Deriva", "da Deriva", "Bois Flotté", "~из плавника", "流木の", "Treibholz", "浮木", "浮木",
                  "a:Salaş"),
    "Saffron": ("사프란", "Azafrán", "Açafrão", "Safran", "шафрановый", "サフランの", "Safran", "番红花", "番紅花",
                "n:Safran"),
    "Cliffside": ("절벽", "del Acantilado", "do Penhasco", "des Falaises", "~на утёсе", "崖の上の", "Klippen", "崖畔",
                  "崖畔", "n:Yamaç"),
    "Breezy": ("산들바람", "de la Brisa", "da Brisa", "des Brises", "ветреный", "そよ風の", "Brisen", "清风", "清風",
               "a:Esintili"),
    "Lemon": ("레몬", "del Limonero", "do Limoeiro", "Citron", "лимонный", "レモンの", "Zitronen", "柠檬", "檸檬",
              "n:Limon"),
    "Pebble": ("조약돌", "Guijarro", "dos Seixos", "des Galets", "галечный", "小石の", "Kiesel", "卵石", "卵石",
               "n:Çakıl"),
    "Tidal": ("물결", "de la Marea", "da Maré", "des Marées", "приливный", "潮騒の", "Gezeiten", "潮汐", "潮汐",
              "n:Dalga"),
    "Fig": ("무화과", "de la Higuera", "da Figueira", "des Figuiers", "инжирный", "イチジクの", "Feigen", "无花果",
            "無花果", "n:İncir"),
    "Moonlit": ("달빛", "Claro de Luna", "do Luar", "Clair de Lune", "лунный", "月明かりの", "Mondschein", "月光",
                "月光", "n:Mehtap"),
    "Shell": ("조개", "Caracola", "Concha", "Coquillage", "ракушечный", "貝殻の", "Muschel", "贝壳", "貝殼", "n:Sedef"),
    "Cypress": ("사이프러스", "del Ciprés", "do Cipreste", "des Cyprès", "кипарисовый", "糸杉の", "Zypressen", "柏树",
                "柏樹", "n:Servi"),
    "Azure": ("쪽빛", "Celeste", "Celeste", "Azur", "лазурный", "紺碧の", "Azur", "蔚蓝", "蔚藍", "a:Masmavi"),
    "Terracotta": ("테라코타", "Terracota", "Terracota", "Terre Cuite", "терракотовый", "テラコッタの", "Terrakotta",
                   "陶土", "陶土", "n:Kiremit"),
    "Sandy": ("모래", "Arenal", "das Areias", "des Sables", "песчаный", "砂浜の", "Sand", "沙滩", "沙灘", "n:Kumsal"),
    "Palm": ("야자수", "de las Palmeras", "das Palmeiras", "des Palmiers", "пальмовый", "ヤシの", "Palmen", "棕榈",
             "棕櫚", "n:Palmiye"),
    "Jasmine": ("재스민", "Jazmín", "Jasmim", "Jasmin", "жасминовый", "ジャスミンの", "Jasmin", "茉莉", "茉莉",
                "n:Yasemin"),
    "Gull": ("갈매기", "de las Gaviotas", "das Gaivotas", "des Mouettes", "чаячий|чаячья|чаячье|чаячьи", "カモメの",
             "Möwen", "海鸥", "海鷗", "n:Martı"),
    # the packs' themes
    "Bougainvillea": ("부겐빌레아", "Buganvilla", "das Buganvílias", "des Bougainvilliers", "~с бугенвиллеями",
                      "ブーゲンビリアの", "Bougainvillea", "三角梅", "九重葛", "n:Begonvil"),
    "Colourful": ("알록달록", "Multicolor", "Arco-Íris", "Arc-en-Ciel", "разноцветный", "カラフル", "Regenbogen", "多彩",
                  "多彩", "a:Rengârenk"),
    "Pumpkin": ("호박", "Calabaza", "Abóbora", "Citrouille", "тыквенный", "かぼちゃの", "Kürbis", "南瓜", "南瓜",
                "n:Balkabağı"),
    "Lantern": ("등불", "de los Faroles", "das Lanternas", "des Lanternes", "~с фонариками", "ランタンの", "Laternen",
                "灯笼", "燈籠", "a:Fenerli"),
    "Snowy": ("눈꽃", "de la Nieve", "da Neve", "des Neiges", "снежный", "雪の", "Schnee", "雪景", "雪景", "a:Karlı"),
    "Holly": ("호랑가시", "del Acebo", "do Azevinho", "du Houx", "~с остролистом", "ヒイラギの", "Stechpalmen", "冬青",
              "冬青", "n:Çobanpüskülü"),
    # the VIP landmarks; French "royal" agrees with the noun ("*" is replaced by its ending)
    "Royal": ("로열", "Real", "Real", "royal*", "королевский", "王家の", "Königs", "皇家", "皇家", "n:Kraliyet"),
}

# Noun: ko, es, pt, fr (gender:word), ru (gender:word, gender m/f/n/p), ja, de, zh_cn, zh_tw,
# tr (bare|compound).
NOUNS = {
    "Cottage": ("코티지", "Casita", "Casinha", "f:Chaumière", "m:коттедж", "コテージ", "Häuschen", "小筑", "小築",
                "Yazlık|Yazlığı"),
    "House": ("하우스", "Casa", "Casa", "f:Maison", "m:дом", "ハウス", "Haus", "之家", "之家", "Ev|Evi"),
    "Villa": ("빌라", "Villa", "Mansão", "f:Villa", "f:вилла", "ヴィラ", "Villa", "别墅", "別墅", "Villa|Villası"),
    "Cabin": ("오두막", "Cabaña", "Cabana", "f:Cabane", "f:хижина", "小屋", "Hütte", "木屋", "木屋",
              "Kulübe|Kulübesi"),
    "Bungalow": ("방갈로", "Bungaló", "Bangalô", "m:Bungalow", "n:бунгало", "バンガロー", "Bungalow", "平房", "平房",
                 "Bungalov|Bungalovu"),
    "Townhouse": ("타운하우스", "Adosado", "Sobrado", "f:Maison de Ville", "m:таунхаус", "タウンハウス", "Stadthaus",
                  "联排屋", "連棟屋", "Konak|Konağı"),
    "Farmhouse": ("농가", "Cortijo", "Casa de Campo", "m:Mas", "f:ферма", "農家", "Bauernhaus", "农舍", "農舍",
                  "Çiftlik Evi|Çiftlik Evi"),
    "Loft": ("로프트", "Ático", "Loft", "m:Loft", "m:лофт", "ロフト", "Loft", "阁楼", "閣樓", "Çatı Katı|Çatı Katı"),
    "Chalet": ("샬레", "Chalé", "Chalé", "m:Chalet", "n:шале", "シャレー", "Chalet", "雅舍", "雅舍", "Şale|Şalesi"),
    "Homestead": ("농장", "Hacienda", "Sítio", "m:Domaine", "f:усадьба", "農園", "Hof", "庄园", "莊園",
                  "Çiftlik|Çiftliği"),
    "Inn": ("여관", "Posada", "Estalagem", "f:Auberge", "f:гостиница", "宿", "Gasthof", "客栈", "客棧", "Han|Hanı"),
    "Hotel": ("호텔", "Hotel", "Hotel", "m:Hôtel", "m:отель", "ホテル", "Hotel", "酒店", "飯店", "Otel|Oteli"),
    "Lodge": ("산장", "Refugio", "Refúgio", "m:Relais", "m:пансионат", "ロッジ", "Lodge", "山庄", "山莊", "Köşk|Köşkü"),
    "Guesthouse": ("게스트하우스", "Hostal", "Pousada", "f:Maison d'Hôtes", "m:гостевой дом", "ゲストハウス",
                   "Pension", "民宿", "民宿", "Pansiyon|Pansiyonu"),
    "Resort": ("리조트", "Resort", "Resort", "m:Resort", "m:курорт", "リゾート", "Resort", "度假村", "度假村",
               "Tatil Köyü|Tatil Köyü"),
    "Hostel": ("호스텔", "Albergue", "Albergue", "m:Gîte", "m:хостел", "ホステル", "Herberge", "旅舍", "旅舍",
               "Hostel|Hosteli"),
    "Retreat": ("쉼터", "Retiro", "Retiro", "m:Refuge", "m:приют", "隠れ家", "Refugium", "别苑", "別苑",
                "Dinlenme Evi|Dinlenme Evi"),
    "Suites": ("스위트", "Suites", "Suítes", "f:Suites", "p:апартаменты", "スイート", "Suiten", "套房", "套房",
               "Süitler|Süitleri"),
    "Palace Hotel": ("팰리스 호텔", "Hotel Palacio", "Hotel Palácio", "m:Palace", "m:гранд-отель", "パレスホテル",
                     "Palasthotel", "宫殿酒店", "宮殿飯店", "Saray Otel|Saray Oteli"),
    "Boatel": ("수상 호텔", "Hotel Flotante", "Hotel Flutuante", "m:Hôtel Flottant", "m:плавучий отель", "水上ホテル",
               "Bootshotel", "船屋旅馆", "船屋旅館", "Yüzen Otel|Yüzen Oteli"),
    "Bistro": ("비스트로", "Bistró", "Bistrô", "m:Bistrot", "n:бистро", "ビストロ", "Bistro", "小馆", "小館",
               "Bistro|Bistrosu"),
    "Diner": ("식당", "Comedor", "Lanchonete", "m:Snack", "f:закусочная", "食堂", "Imbiss", "餐馆", "餐館",
              "Lokanta|Lokantası"),
    "Trattoria": ("트라토리아", "Trattoria", "Cantina", "f:Trattoria", "f:траттория", "トラットリア", "Trattoria",
                  "意式餐馆", "義式餐館", "Makarnacı|Makarnacısı"),
    "Grill": ("그릴", "Parrilla", "Churrascaria", "m:Grill", "m:гриль-бар", "グリル", "Grill", "烧烤店", "燒烤店",
              "Kebapçı|Kebapçısı"),
    "Tavern": ("주점", "Taberna", "Taberna", "f:Taverne", "f:таверна", "酒場", "Taverne", "酒馆", "酒館",
               "Meyhane|Meyhanesi"),
    "Café": ("카페", "Café", "Café", "m:Café", "n:кафе", "カフェ", "Café", "咖啡馆", "咖啡館", "Kafe|Kafesi"),
    "Bakery": ("빵집", "Panadería", "Padaria", "f:Boulangerie", "f:пекарня", "パン屋", "Bäckerei", "面包房", "麵包坊",
               "Fırın|Fırını"),
    "Fish House": ("해산물 식당", "Marisquería", "Peixaria", "f:Poissonnerie", "m:рыбный ресторан", "魚料理店",
                   "Fischhaus", "海鲜馆", "海鮮館", "Balıkçı|Balıkçısı"),
    "Tea Room": ("찻집", "Salón de Té", "Casa de Chá", "m:Salon de Thé", "f:чайная", "茶房", "Teestube", "茶室", "茶室",
                 "Çay Evi|Çay Evi"),
    "Kitchen": ("키친", "Cocina", "Cozinha", "f:Cuisine", "f:кухня", "キッチン", "Küche", "食堂", "食堂",
                "Mutfak|Mutfağı"),
    "Market": ("시장", "Mercado", "Mercado", "m:Marché", "m:рынок", "市場", "Markt", "市场", "市場", "Pazar|Pazarı"),
    "Boutique": ("부티크", "Boutique", "Butique", "f:Boutique", "m:бутик", "ブティック", "Boutique", "精品店", "精品店",
                 "Butik|Butiği"),
    "Bazaar": ("바자", "Bazar", "Bazar", "m:Bazar", "m:базар", "バザール", "Basar", "集市", "市集", "Çarşı|Çarşısı"),
    "Emporium": ("백화점", "Almacenes", "Empório", "m:Comptoir", "m:универмаг", "百貨店", "Kaufhaus", "百货", "百貨",
                 "Mağaza|Mağazası"),
    "Gift Shop": ("기념품 가게", "Tienda de Regalos", "Loja de Presentes", "f:Boutique Cadeaux", "f:сувенирная лавка",
                  "土産物屋", "Geschenkladen", "礼品店", "禮品店", "Hediyelikçi|Hediyelikçisi"),
    "Arcade": ("아케이드", "Pasaje", "Galeria", "m:Passage", "m:пассаж", "アーケード", "Passage", "商场", "商場",
               "Pasaj|Pasajı"),
    "Stall": ("노점", "Puesto", "Barraca", "f:Échoppe", "m:ларёк", "屋台", "Stand", "小摊", "小攤", "Tezgâh|Tezgâhı"),
    "Gallery": ("갤러리", "Galería", "Galeria de Arte", "f:Galerie", "f:галерея", "ギャラリー", "Galerie", "画廊", "畫廊",
                "Galeri|Galerisi"),
    "Outfitter": ("의상실", "Sastrería", "Alfaiataria", "f:Mercerie", "n:ателье", "洋品店", "Ausstatter", "服饰店",
                  "服飾店", "Terzi|Terzisi"),
    "Store": ("상점", "Tienda", "Loja", "m:Magasin", "m:магазин", "商店", "Laden", "商店", "商店", "Dükkân|Dükkânı"),
    "Tower": ("탑", "Torre", "Torre", "f:Tour", "f:башня", "塔", "Turm", "塔", "塔", "Kule|Kulesi"),
    "Fountain": ("분수", "Fuente", "Fonte", "f:Fontaine", "m:фонтан", "噴水", "Brunnen", "喷泉", "噴泉",
                 "Çeşme|Çeşmesi"),
    "Statue": ("조각상", "Estatua", "Estátua", "f:Statue", "f:статуя", "像", "Statue", "雕像", "雕像",
               "Heykel|Heykeli"),
    "Lighthouse": ("등대", "Faro", "Farol", "m:Phare", "m:маяк", "灯台", "Leuchtturm", "灯塔", "燈塔",
                   "Deniz Feneri|Feneri"),
    "Windmill": ("풍차", "Molino", "Moinho", "m:Moulin", "f:мельница", "風車", "Windmühle", "风车", "風車",
                 "Yel Değirmeni|Yel Değirmeni"),
    "Arch": ("아치", "Arco", "Arco", "f:Arche", "f:арка", "アーチ", "Bogen", "拱门", "拱門", "Kemer|Kemeri"),
    "Clock Tower": ("시계탑", "Torre del Reloj", "Torre do Relógio", "f:Tour de l'Horloge", "f:часовая башня",
                    "時計塔", "Uhrturm", "钟楼", "鐘樓", "Saat Kulesi|Saat Kulesi"),
    "Pavilion": ("정자", "Pabellón", "Coreto", "m:Kiosque", "f:беседка", "あずまや", "Pavillon", "凉亭", "涼亭",
                 "Kameriye|Kameriyesi"),
    "Monument": ("기념비", "Monumento", "Monumento", "m:Monument", "m:памятник", "記念碑", "Denkmal", "纪念碑", "紀念碑",
                 "Anıt|Anıtı"),
    "Garden": ("정원", "Jardín", "Jardim", "m:Jardin", "m:сад", "庭園", "Garten", "花园", "花園", "Bahçe|Bahçesi"),
}

# The role of each building type and the note of each rank, per language; "{0}" is the name.
DESCRIPTIONS = {
    "ko": ("{0}: {1}.{2}", {1: "섬 일꾼들의 보금자리입니다", 2: "묵으러 온 방문객을 위한 객실입니다",
                            3: "마을 손님들을 즐겁게 하는 음식점입니다", 4: "방문객들이 골드를 쓰는 가게입니다",
                            5: "방문객들이 섬을 가로질러 보러 오는 명소입니다"},
           {0: "", 1: " 레어 건물입니다.", 2: " 섬의 신성한 보물입니다."}),
    "es": ("{0}: {1}.{2}", {1: "un hogar para los trabajadores de la isla",
                            2: "habitaciones para los visitantes que vienen a quedarse",
                            3: "comida que mantiene contentos a los huéspedes del pueblo",
                            4: "una tienda donde los visitantes gastan su oro",
                            5: "un lugar que los visitantes cruzan la isla para ver"},
           {0: "", 1: " Un hallazgo raro.", 2: " Un tesoro sagrado de la isla."}),
    "pt": ("{0}: {1}.{2}", {1: "um lar para os trabalhadores da ilha",
                            2: "quartos para os visitantes que vêm se hospedar",
                            3: "comida que deixa os hóspedes da vila felizes",
                            4: "uma loja onde os visitantes gastam seu ouro",
                            5: "uma atração que os visitantes cruzam a ilha para ver"},
           {0: "", 1: " Um achado raro.", 2: " Um tesouro sagrado da ilha."}),
    "fr": ("{0} : {1}.{2}", {1: "un foyer pour les travailleurs de l'île",
                             2: "des chambres pour les visiteurs venus séjourner",
                             3: "de quoi régaler les hôtes du village",
                             4: "une boutique où les visiteurs dépensent leur or",
                             5: "un site que les visiteurs traversent l'île pour voir"},
           {0: "", 1: " Une trouvaille rare.", 2: " Un trésor sacré de l'île."}),
    "ru": ("{0}: {1}.{2}", {1: "дом для рабочих острова", 2: "номера для гостей, приехавших погостить",
                            3: "еда, которая радует гостей деревни", 4: "магазин, где гости тратят золото",
                            5: "достопримечательность, ради которой гости пересекают остров"},
           {0: "", 1: " Редкая находка.", 2: " Святое сокровище острова."}),
    "ja": ("{0}：{1}。{2}", {1: "島で働く人たちの住まいです", 2: "泊まりに来た観光客のための客室です",
                           3: "村のお客さんを喜ばせる料理の店です", 4: "観光客がゴールドを使うお店です",
                           5: "観光客が島を越えて見に来る名所です"},
           {0: "", 1: "レアな建物です。", 2: "島のホーリーな宝物です。"}),
    "de": ("{0}: {1}.{2}", {1: "ein Zuhause für die Arbeiter der Insel",
                            2: "Zimmer für Besucher, die bleiben möchten",
                            3: "Essen, das die Gäste des Dorfes glücklich macht",
                            4: "ein Laden, in dem Besucher ihr Gold ausgeben",
                            5: "ein Anblick, für den Besucher die ganze Insel durchqueren"},
           {0: "", 1: " Ein seltener Fund.", 2: " Ein heiliger Schatz der Insel."}),
    "zh_cn": ("{0}：{1}。{2}", {1: "岛上工人们的家", 2: "供前来留宿的游客入住的客房", 3: "让村庄的客人心满意足的美食",
                              4: "游客花费金币的商店", 5: "游客不惜穿越小岛也要一睹的风景"},
              {0: "", 1: "稀有之选。", 2: "小岛的神圣珍宝。"}),
    "zh_tw": ("{0}：{1}。{2}", {1: "島上工人們的家", 2: "供前來留宿的遊客入住的客房", 3: "讓村莊的客人心滿意足的美食",
                              4: "遊客花費金幣的商店", 5: "遊客不惜穿越小島也要一睹的風景"},
              {0: "", 1: "稀有之選。", 2: "小島的神聖珍寶。"}),
    "tr": ("{0}: {1}.{2}", {1: "adanın işçileri için bir yuva", 2: "kalmaya gelen ziyaretçiler için odalar",
                            3: "köyün konuklarını mutlu eden yemekler", 4: "ziyaretçilerin altın harcadığı bir dükkân",
                            5: "ziyaretçilerin adayı baştan başa geçip görmeye geldiği bir yer"},
           {0: "", 1: " Nadir bir buluş.", 2: " Adanın kutsal hazinesi."}),
}

# A German compound longer than this is hyphenated, as its readers would expect.
GERMAN_COMPOUND_MAX = 16


def _ru_forms(adjective):
    if "|" in adjective:
        return dict(zip("mfnp", adjective.split("|")))
    stem, end = adjective[:-2], adjective[-2:]
    if end == "ый":
        return {"m": adjective, "f": stem + "ая", "n": stem + "ое", "p": stem + "ые"}
    if end == "ий" and stem[-1] in "кгх":
        return {"m": adjective, "f": stem + "ая", "n": stem + "ое", "p": stem + "ие"}
    raise ValueError(f"no declension for {adjective}")


def _cap(text):
    return text[:1].upper() + text[1:]


def compose(lang, modifier, noun):
    """The name in one language from the English modifier and noun."""
    m = MODIFIERS[modifier][LANGS.index(lang)]
    w = NOUNS[noun][LANGS.index(lang)]
    if lang == "ko":
        return f"{m} {w}"
    if lang in ("ja", "zh_cn", "zh_tw"):
        return m + w
    if lang in ("es", "pt"):
        return f"{w} {m}"
    if lang == "fr":
        gender, word = w.split(":", 1)
        if m.endswith("*"):
            return f"{word} {m[:-1]}{'e' if gender == 'f' else ''}"
        return f"{word} {m}"
    if lang == "de":
        joined = m + w[:1].lower() + w[1:]
        return joined if len(joined) <= GERMAN_COMPOUND_MAX else f"{m}-{w}"
    if lang == "ru":
        gender, word = w.split(":", 1)
        if m.startswith("~"):
            return f"{_cap(word)} {m[1:]}"
        return _cap(f"{_ru_forms(m)[gender]} {word}")
    if lang == "tr":
        kind, word = m.split(":", 1)
        bare, compound = w.split("|")
        return f"{word} {bare if kind == 'a' else compound}"
    raise ValueError(lang)


def describe(lang, name, building_type, rank):
    form, roles, notes = DESCRIPTIONS[lang]
    return form.format(name, roles[building_type], notes[rank])


def translations(modifier, noun, building_type, rank):
    """([10 names], [10 descriptions]) in LANGS order."""
    names = [compose(lang, modifier, noun) for lang in LANGS]
    return names, [describe(lang, n, building_type, rank) for lang, n in zip(LANGS, names)]
