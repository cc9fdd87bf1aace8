# What the alert banner tells the player about the saves: a save that failed, and stores that
# were restored from their backup or started again (the damaged files are kept, never deleted).
# Languages: en, ko, es, pt, fr, ru, ja, de, zh-CN, zh-TW, tr.

T("Alert/SaveFailed", "The game could not be saved. It will try again at the next save.",
  "게임을 저장하지 못했어요. 다음 저장 때 다시 시도해요.",
  "No se pudo guardar la partida. Se volverá a intentar en el próximo guardado.",
  "Não foi possível salvar o jogo. Ele tentará de novo no próximo salvamento.",
  "La partie n'a pas pu être sauvegardée. Nouvel essai à la prochaine sauvegarde.",
  "Не удалось сохранить игру. Попробуем снова при следующем сохранении.",
  "ゲームを保存できませんでした。次の保存時にもう一度試します。",
  "Das Spiel konnte nicht gespeichert werden. Beim nächsten Speichern wird es erneut versucht.",
  "无法保存游戏。下次保存时会再试一次。", "無法儲存遊戲。下次儲存時會再試一次。",
  "Oyun kaydedilemedi. Bir sonraki kayıtta yeniden denenecek.")
T("Alert/SaveRestored", "Some saved data was damaged and has been restored from its backup.",
  "일부 저장 데이터가 손상되어 백업에서 복구했어요.",
  "Algunos datos guardados estaban dañados y se han restaurado desde su copia de seguridad.",
  "Alguns dados salvos estavam danificados e foram restaurados do backup.",
  "Des données sauvegardées étaient endommagées et ont été restaurées depuis leur sauvegarde.",
  "Часть сохранённых данных была повреждена и восстановлена из резервной копии.",
  "保存データの一部が破損していたため、バックアップから復元しました。",
  "Einige gespeicherte Daten waren beschädigt und wurden aus ihrer Sicherung wiederhergestellt.",
  "部分存档数据已损坏，已从备份中恢复。", "部分存檔資料已損壞，已從備份中復原。",
  "Bazı kayıtlı veriler bozulmuştu ve yedeğinden geri yüklendi.")
T("Alert/SaveReset", "Some saved data could not be read and was started again. The old files are kept.",
  "일부 저장 데이터를 읽을 수 없어 새로 시작했어요. 이전 파일은 보관되어 있어요.",
  "No se pudieron leer algunos datos guardados y se han empezado de nuevo. Los archivos antiguos se conservan.",
  "Alguns dados salvos não puderam ser lidos e foram reiniciados. Os arquivos antigos foram mantidos.",
  "Des données sauvegardées étaient illisibles et ont été recommencées. Les anciens fichiers sont conservés.",
  "Часть сохранённых данных не удалось прочитать, и они начаты заново. Старые файлы сохранены.",
  "保存データの一部を読み込めなかったため、最初からになりました。古いファイルは残してあります。",
  "Einige gespeicherte Daten waren nicht lesbar und wurden neu begonnen. Die alten Dateien bleiben erhalten.",
  "部分存档数据无法读取，已重新开始。旧文件已保留。", "部分存檔資料無法讀取，已重新開始。舊檔案已保留。",
  "Bazı kayıtlı veriler okunamadı ve yeniden başlatıldı. Eski dosyalar saklandı.")
