; The installer of the suite for 32-bit Windows, made by
; scripts/implantacao-windows.sh from the deployment folder:
;   makensis -DPASTA=FOLDER -DVERSAO=X.Y -DSAIDA=FILE.exe -DLISTAS=FOLDER instalador.nsi
; Into Program Files for all users, Start-menu entries for Quadrel, Probel and Leitura
; (starting in the program folder, where they find their help and Config),
; an entry in the installed programs' list, /S for a silent run. The
; uninstaller removes the files it installed (listed in LISTAS/desinstalar.nsh)
; and the programs' record Cfg.inf, and each folder only when nothing is left
; in it: the layouts a user saved in Config stay.
Unicode true
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define CHAVE "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vexa800Programas"

Name "Programas da leitora Vexa800"
OutFile "${SAIDA}"
InstallDir "$PROGRAMFILES32\Vexa800"
RequestExecutionLevel admin
ShowInstDetails show
ShowUninstDetails show

!define MUI_ICON "${PASTA}\Quadrel.ico"
!define MUI_UNICON "${PASTA}\Quadrel.ico"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "PortugueseBR"

Section "Programas"
  SetShellVarContext all
  !include "${LISTAS}\instalar.nsh"
  WriteUninstaller "$INSTDIR\Desinstalar.exe"

  ; The entries start in the program folder, as the programs expect.
  SetOutPath "$INSTDIR"
  CreateDirectory "$SMPROGRAMS\Vexa800"
  CreateShortCut "$SMPROGRAMS\Vexa800\Quadrel.lnk" "$INSTDIR\Quadrel.exe" "" "$INSTDIR\Quadrel.ico" 0 \
    SW_SHOWNORMAL "" "Configurador de cartões da leitora"
  CreateShortCut "$SMPROGRAMS\Vexa800\Probel.lnk" "$INSTDIR\Probel.exe" "" "$INSTDIR\Probel.ico" 0 \
    SW_SHOWNORMAL "" "Teste da leitora e dos cartões"
  CreateShortCut "$SMPROGRAMS\Vexa800\Leitura.lnk" "$INSTDIR\Leitura.exe" "" "$INSTDIR\Leitura.ico" 0 \
    SW_SHOWNORMAL "" "Ler, revisar e corrigir os cartões"
  CreateShortCut "$SMPROGRAMS\Vexa800\Desinstalar.lnk" "$INSTDIR\Desinstalar.exe"

  WriteRegStr HKLM "${CHAVE}" "DisplayName" "Programas da leitora Vexa800 (Quadrel, Probel, Leitura, lercartoes)"
  WriteRegStr HKLM "${CHAVE}" "DisplayVersion" "${VERSAO}"
  WriteRegStr HKLM "${CHAVE}" "Publisher" "Vexa800"
  WriteRegStr HKLM "${CHAVE}" "DisplayIcon" "$INSTDIR\Quadrel.ico"
  WriteRegStr HKLM "${CHAVE}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${CHAVE}" "UninstallString" '"$INSTDIR\Desinstalar.exe"'
  WriteRegStr HKLM "${CHAVE}" "QuietUninstallString" '"$INSTDIR\Desinstalar.exe" /S'
  WriteRegDWORD HKLM "${CHAVE}" "NoModify" 1
  WriteRegDWORD HKLM "${CHAVE}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  SetShellVarContext all
  Delete "$SMPROGRAMS\Vexa800\Quadrel.lnk"
  Delete "$SMPROGRAMS\Vexa800\Probel.lnk"
  Delete "$SMPROGRAMS\Vexa800\Leitura.lnk"
  Delete "$SMPROGRAMS\Vexa800\Desinstalar.lnk"
  RMDir "$SMPROGRAMS\Vexa800"
  ; The programs' last-file record, when it was kept beside them.
  Delete "$INSTDIR\Cfg.inf"
  !include "${LISTAS}\desinstalar.nsh"
  Delete "$INSTDIR\Desinstalar.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${CHAVE}"
SectionEnd
