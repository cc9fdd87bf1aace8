# Backend hardening: the alert banner's notice after the local online data was found damaged and
# started afresh (the saves on the device are not part of it).
T("Alert/LocalOnlineDataReset",
  "The local online data was damaged and has been reset. Your game progress is kept.",
  "로컬 온라인 데이터가 손상되어 초기화되었습니다. 게임 진행 상황은 유지됩니다.",
  "Los datos en línea locales estaban dañados y se han restablecido. Tu progreso se conserva.",
  "Os dados online locais estavam danificados e foram redefinidos. Seu progresso foi mantido.",
  "Les données en ligne locales étaient endommagées et ont été réinitialisées. Votre progression est conservée.",
  "Локальные онлайн-данные были повреждены и сброшены. Ваш прогресс в игре сохранён.",
  "ローカルのオンラインデータが破損していたため、リセットしました。ゲームの進行状況はそのままです。",
  "Die lokalen Online-Daten waren beschädigt und wurden zurückgesetzt. Dein Spielfortschritt bleibt erhalten.",
  "本地在线数据已损坏，已被重置。你的游戏进度不受影响。",
  "本機線上資料已損毀，已重設。你的遊戲進度不受影響。",
  "Yerel çevrimiçi veriler bozulmuştu ve sıfırlandı. Oyun ilerlemen korunuyor.")
