; The texts of the page that asks for whom to install, for the languages whose NSIS language
; file lacks them: each macro runs just before its language's file is loaded, which then
; takes these in place of English.

!macro CorvaneModeTexts_Korean
  !define MULTIUSER_TEXT_INSTALLMODE_TITLE "사용자 선택"
  !define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "$(^NameDA)을(를) 설치할 사용자를 선택하십시오."
  !define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "$(^NameDA)을(를) 본인 전용으로 설치할지, 이 컴퓨터의 모든 사용자용으로 설치할지 선택하십시오. $(^ClickNext)"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "이 컴퓨터를 사용하는 모든 사용자용으로 설치"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "나만 사용하도록 설치"
!macroend

!macro CorvaneModeTexts_Turkish
  !define MULTIUSER_TEXT_INSTALLMODE_TITLE "Kullanıcıları Seçin"
  !define MULTIUSER_TEXT_INSTALLMODE_SUBTITLE "$(^NameDA) uygulamasını hangi kullanıcılar için kurmak istediğinizi seçin."
  !define MULTIUSER_INNERTEXT_INSTALLMODE_TOP "$(^NameDA) uygulamasını yalnızca kendiniz için mi, yoksa bu bilgisayarın tüm kullanıcıları için mi kurmak istediğinizi seçin. $(^ClickNext)"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_ALLUSERS "Bu bilgisayarı kullanan herkes için kur"
  !define MULTIUSER_INNERTEXT_INSTALLMODE_CURRENTUSER "Yalnızca benim için kur"
!macroend
