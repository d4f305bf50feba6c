# shellcheck shell=bash
# SPDX-FileCopyrightText: 2026 The Vellumora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that play by ear, after ../atspi/session.sh: speech-dispatcher's one
# output module writes each utterance as a line of $work/spoken instead of sounding it, for a
# fresh home folder, and this machine's runs take turns with Orca.

# What was spoken stays readable where a run failed.
keep_on_exit() {
  if [ -n "${VELLUMORA_KEEP_SPEECH:-}" ]; then cp "$work/spoken" "$VELLUMORA_KEEP_SPEECH"; fi
}

export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# speech-dispatcher's generic module runs a command for every utterance: here it appends the
# text to the transcript. The module still opens an audio output, which libao's null driver is.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "transcript" "sd_generic" "transcript.conf"
DefaultModule transcript
LanguageDefaultModule "en" "transcript"
AudioOutputMethod "libao"
LogDir "$work"
CONF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/transcript.conf" <<CONF
GenericExecuteSynth "echo \'\$DATA\' >> $work/spoken"
GenericLanguage "en" "en" "utf-8"
AddVoice "en" "MALE1" "en"
CONF
echo "default_driver=null" >"$HOME/.libao"
: >"$work/spoken"

# A table in which one found word earns the sixth place.
printf '"ANNA",5\r\n"BO",4\r\n"CY",3\r\n"DI",2\r\n"ED",1\r\n"FAY",0\r\n"",0\r\n"",0\r\n"",0\r\n"",0\r\n' \
  >"$work/play/scores.dat"
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON

