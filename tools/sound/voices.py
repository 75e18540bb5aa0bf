"""Voice lines, spoken by espeak-ng in our own words and given each character's colour with sox.

A character is an espeak voice with pitch and speed, a sox effect chain, and optionally a numpy
finishing step (the robot's ring modulation, the old record's crackle).
"""
import dataclasses
import pathlib
import subprocess
import tempfile
import wave
from typing import Callable, Optional

import numpy as np

from captions import FAR, NEAR, ROOM, add_caption
from catalog import add
from synth import RATE, Clip, band, echo, overdrive, reverb, ring, rng_for

VOICES = "Sounds/Voices/"


@dataclasses.dataclass
class Speaker:
    voice: str
    pitch: int
    speed: int
    sox: list
    finish: Optional[Callable] = None
    peak: float = 0.9


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        data = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(np.float64) / 32768.0
    return data


def speak(speaker, text, name):
    with tempfile.TemporaryDirectory() as tmp:
        raw, coloured = pathlib.Path(tmp) / "raw.wav", pathlib.Path(tmp) / "voice.wav"
        subprocess.run(["espeak-ng", "-v", speaker.voice, "-p", str(speaker.pitch), "-s", str(speaker.speed),
                        "-w", str(raw), text], check=True)
        subprocess.run(["sox", "-R", "-V1", str(raw), "-r", str(RATE), "-c", "1", "-b", "16", str(coloured),
                        *speaker.sox], check=True)
        x = read_wav(coloured)
    if speaker.finish:
        x = speaker.finish(x, rng_for(name))
    return Clip(x, peak=speaker.peak)


def robot(x, rng):
    return echo(ring(x, 55, depth=0.6), 0.06, 0.3, 2)


def old_record(x, rng):
    """Through a gramophone horn: a narrow band, some hiss and crackle, and the hall's echo."""
    x = band(overdrive(x, 1.5), 350, 3000)
    n = len(x)
    crackle = np.zeros(n)
    pops = rng.integers(0, n, n // 900)
    crackle[pops] = rng.uniform(-0.5, 0.5, len(pops))
    hiss = band(rng.uniform(-1, 1, n), 2000, 8000) * 0.03
    return reverb(x + crackle + hiss, rng, 1.0, 0.25)


def haunt(x, rng):
    return reverb(x[::-1], rng, 2.5, 0.6)[::-1][: len(x) + RATE] * 0.5 + np.concatenate([x, np.zeros(RATE)]) * 0.3


SPEAKERS = {
    "Velko": Speaker("en-gb-x-rp+m3", 22, 125, ["pitch", "-250", "lowpass", "5500", "reverb", "25"]),
    "Principal": Speaker("en-us+m1", 38, 150, ["pitch", "-100", "overdrive", "4", "reverb", "15"]),
    "Playtime": Speaker("en-us+f4", 92, 165, ["pitch", "350", "reverb", "10"]),
    "Bully": Speaker("en+m7", 30, 165, ["pitch", "-150", "overdrive", "8", "reverb", "10"]),
    "FirstPrize": Speaker("en-us+robosoft", 50, 150, ["pitch", "100"], finish=robot),
    "Sweeper": Speaker("en-gb-x-gbclan+grandpa", 30, 140, ["pitch", "-200", "overdrive", "5", "reverb", "20"]),
    "Doctor": Speaker("en-gb-x-rp+m2", 45, 140, ["reverb", "40"]),
    "Recording": Speaker("en-us+m4", 50, 145, [], finish=old_record),
    "Ghost": Speaker("en+whisper", 40, 120, ["pitch", "-300"], finish=haunt, peak=0.5),
    "GhostGirl": Speaker("en-us+f4", 99, 150, ["pitch", "500"], finish=haunt, peak=0.45),
}

# (speaker, file, words, what it is, which field takes it)
LINES = [
    ("Velko", "Welcome", "Hello, and welcome to my school. I am Mister Velko. Find my notebooks and bring them to me. All of them.",
     "The tutor's greeting", "clip of `GameControllerScript.tutorVelko` at the start"),
    ("Velko", "Prize", "Very good. You found a notebook. Here is a quarter for you. Buy yourself something nice.",
     "Praise after the first notebook", "`GameControllerScript.aud_Prize`"),
    ("Velko", "AllNotebooks", "Fourteen notebooks. Now you may try to leave. If you can.",
     "Fourteen notebooks: the exits now work", "`GameControllerScript.aud_AllNotebooks`"),
    ("Velko", "NeedMore", "Not so fast! You need more notebooks first.",
     "The door voice for a player with too few notebooks", "`NeedMoreScript.velkoDoor`"),
    ("Velko", "Hunt", "You broke my rules. Now I am coming for you.",
     "Velko as the chase begins", "an optional line at the start of the chase"),
    ("Velko", "Goodbye", "School is over. Go home, and do not come back.",
     "Closing words before the game quits", "`TutorScript.audioDevice`"),
    ("Velko", "Ending", "You made it out. This time.",
     "The ending trigger's line", "clip of `Script.audioDevice`"),
    ("Principal", "NoRunning", "No running in the halls!", "Rule line", "`PrincipalScript.audNoRunning`"),
    ("Principal", "NoDrinking", "No drinking in the halls!", "Rule line", "`PrincipalScript.audNoDrinking`"),
    ("Principal", "NoFaculty", "Students are not allowed in the faculty room!", "Rule line", "`PrincipalScript.audNoFaculty`"),
    ("Principal", "NoEscaping", "No escaping detention!", "Rule line", "`PrincipalScript.audNoEscaping`"),
    ("Principal", "NoBullying", "No bullying!", "Said when going after the bully", "`PrincipalScript.audNoBullying`"),
    ("Principal", "Delay", "You get", "First words of the detention speech", "`PrincipalScript.aud_Delay`"),
    ("Principal", "Time15", "fifteen seconds", "Detention length", "`PrincipalScript.audTimes[0]`"),
    ("Principal", "Time30", "thirty seconds", "Detention length", "`PrincipalScript.audTimes[1]`"),
    ("Principal", "Time45", "forty five seconds", "Detention length", "`PrincipalScript.audTimes[2]`"),
    ("Principal", "Time60", "sixty seconds", "Detention length", "`PrincipalScript.audTimes[3]`"),
    ("Principal", "Time99", "ninety nine seconds", "Detention length", "`PrincipalScript.audTimes[4]`"),
    ("Principal", "Detention", "of detention!", "Detention announcement", "`PrincipalScript.audDetention`"),
    ("Principal", "Scold0", "Now sit there and think about what you did.", "Scolding", "`PrincipalScript.audScolds[0]`"),
    ("Principal", "Scold1", "I expected better from you.", "Scolding", "`PrincipalScript.audScolds[1]`"),
    ("Principal", "Scold2", "Rules are rules, young one.", "Scolding", "`PrincipalScript.audScolds[2]`"),
    ("Playtime", "Random0", "La la la. Who wants to jump rope with me?", "Idle line", "`PlaytimeScript.aud_Random[0]`"),
    ("Playtime", "Random1", "Come and play! Nobody ever plays with me.", "Idle line", "`PlaytimeScript.aud_Random[1]`"),
    ("Playtime", "LetsPlay", "Let's play! Let's play!", "Running at the player", "`PlaytimeScript.aud_LetsPlay`"),
    ("Playtime", "ReadyGo", "Ready? Go!", "The jump-rope game opens", "`PlaytimeScript.aud_ReadyGo`"),
    ("Playtime", "Oops", "Oops! You missed. Start again!", "A missed jump", "`PlaytimeScript.aud_Oops`"),
    ("Playtime", "Congrats", "Yay! Thirty one jumps! You are so good at this!", "The game won", "`PlaytimeScript.aud_Congrats`"),
    ("Playtime", "Sad", "You cut my rope. That is not nice.", "The rope cut by the scissors", "`PlaytimeScript.aud_Sad`"),
    ("Bully", "Taunt0", "Hey! Where do you think you are going?", "Taunt", "`BullyScript.aud_Taunts[0]`"),
    ("Bully", "Taunt1", "Nobody gets past me without paying.", "Taunt", "`BullyScript.aud_Taunts[1]`"),
    ("Bully", "Thanks0", "Thanks for the gift, loser.", "After taking an item", "`BullyScript.aud_Thanks[0]`"),
    ("Bully", "Thanks1", "Ooh, I will take that. Now get lost.", "After taking an item", "`BullyScript.aud_Thanks[1]`"),
    ("Bully", "Denied", "You have got nothing? Then you are not going anywhere.", "The player has nothing to take", "`BullyScript.aud_Denied`"),
    ("FirstPrize", "Found0", "Friend detected!", "Spots the player", "`FirstPrizeScript.aud_Found[0]`"),
    ("FirstPrize", "Found1", "I see you! Hug time!", "Spots the player", "`FirstPrizeScript.aud_Found[1]`"),
    ("FirstPrize", "Lost0", "Where did my friend go?", "Gives up", "`FirstPrizeScript.aud_Lost[0]`"),
    ("FirstPrize", "Lost1", "Friend lost. Searching.", "Gives up", "`FirstPrizeScript.aud_Lost[1]`"),
    ("FirstPrize", "Hug0", "I love you so much!", "Reaches the player", "`FirstPrizeScript.aud_Hug[0]`"),
    ("FirstPrize", "Hug1", "Never let go. Never let go.", "Reaches the player", "`FirstPrizeScript.aud_Hug[1]`"),
    ("FirstPrize", "Random0", "I am First Prize. I give the best hugs.", "Idle line", "`FirstPrizeScript.aud_Random[0]`"),
    ("FirstPrize", "Random1", "Beep. Looking for friends.", "Idle line", "`FirstPrizeScript.aud_Random[1]`"),
    ("Sweeper", "Intro", "Sweeping time! Everybody out of my way!", "Sets out on an outing", "`SweepScript.aud_Intro`"),
    ("Doctor", "Normal", "You were hit by a car. In a school hallway. You are lucky to be alive. Rest now. "
     "Your teacher has been asking about you.", "The doctor's talk, normal ending", "`HastaneSahneKontrolcusu.doktorSesi` clip"),
    ("Doctor", "Bad", "I am sorry. There was nothing we could do.", "The doctor's talk, bad ending",
     "`HastaneKontrolcusuKotuSon.doktorSesi` clip"),
    ("Recording", "Recording0", "Attention, students. The school will close early today. Please go home.",
     "Old recording", "`TapePlayerRecordingsScript.recordings[0]`"),
    ("Recording", "Recording1", "This is a recording. Do not run in the halls. Do not talk to Mister Velko.",
     "Old recording", "`TapePlayerRecordingsScript.recordings[1]`"),
    ("Recording", "Recording2", "Good morning, class. Today we will learn to count. One. Two. Three.",
     "Old recording", "`TapePlayerRecordingsScript.recordings[2]`"),
    ("Recording", "Recording3", "If you can hear this, you are still inside the school.",
     "Old recording", "`TapePlayerRecordingsScript.recordings[3]`"),
    ("Recording", "Recording4", "The lost and found is full. Please collect your notebooks.",
     "Old recording", "`TapePlayerRecordingsScript.recordings[4]`"),
]

AMBIENT_VOICES = [
    ("Ghost", "Whisper", "He is coming.", "A whisper from nowhere"),
    ("GhostGirl", "Giggle", "hee hee hee", "A child giggling far away"),
]


# The name each speaker's captions show, and how far away a caption of theirs is still given
# (None: everywhere, as the teacher's lines come from the game itself).
CAPTIONED = {
    "Velko": ("Mr. Velko", None),
    "Principal": ("Principal", ROOM),
    "Playtime": ("Playtime", ROOM),
    "Bully": ("Bully", NEAR),
    "FirstPrize": ("First Prize", ROOM),
    "Sweeper": ("Sweeper", FAR),
    "Doctor": ("Doctor", None),
    "Recording": ("Recording", NEAR),
    "Ghost": ("A whisper", None),
    "GhostGirl": ("A child", None),
}


# The captions in Turkish: each speaker's name, and what every line says.
TURKISH_SPEAKERS = {
    "Velko": "Bay Velko", "Principal": "Müdür", "Playtime": "Playtime", "Bully": "Zorba", "FirstPrize": "First Prize",
    "Sweeper": "Hademe", "Doctor": "Doktor", "Recording": "Kayıt", "Ghost": "Bir fısıltı", "GhostGirl": "Bir çocuk",
}
TURKISH_WORDS = {
    "Welcome": "Merhaba, okuluma hoş geldin. Ben Bay Velko. Defterlerimi bul ve bana getir. Hepsini.",
    "Prize": "Çok güzel. Bir defter buldun. Al sana bozuk para. Kendine güzel bir şey al.",
    "AllNotebooks": "On dört defter. Artık çıkmayı deneyebilirsin. Becerebilirsen.",
    "NeedMore": "O kadar hızlı değil! Önce daha çok defter lazım.",
    "Hunt": "Kurallarımı çiğnedin. Şimdi peşindeyim.",
    "Goodbye": "Okul bitti. Evine git ve bir daha gelme.",
    "Ending": "Dışarı çıkmayı başardın. Bu seferlik.",
    "NoRunning": "Koridorlarda koşmak yasak!",
    "NoDrinking": "Koridorlarda içmek yasak!",
    "NoFaculty": "Öğrenciler öğretmenler odasına giremez!",
    "NoEscaping": "Cezadan kaçmak yasak!",
    "NoBullying": "Zorbalık yasak!",
    "Delay": "Sana",
    "Time15": "on beş saniye",
    "Time30": "otuz saniye",
    "Time45": "kırk beş saniye",
    "Time60": "altmış saniye",
    "Time99": "doksan dokuz saniye",
    "Detention": "ceza!",
    "Scold0": "Şimdi otur orada ve ne yaptığını düşün.",
    "Scold1": "Senden daha iyisini beklerdim.",
    "Scold2": "Kural kuraldır, ufaklık.",
    ("Playtime", "Random0"): "La la la. Kim benimle ip atlamak ister?",
    ("Playtime", "Random1"): "Gel oynayalım! Kimse benimle oynamıyor.",
    "LetsPlay": "Hadi oynayalım! Hadi oynayalım!",
    "ReadyGo": "Hazır mısın? Başla!",
    "Oops": "Hoppala! Kaçırdın. Baştan başla!",
    "Congrats": "Yaşasın! Otuz bir zıplama! Bunda çok iyisin!",
    "Sad": "İpimi kestin. Hiç hoş değil.",
    "Taunt0": "Hey! Nereye gittiğini sanıyorsun?",
    "Taunt1": "Kimse bedelini ödemeden geçemez.",
    "Thanks0": "Hediye için sağ ol, ezik.",
    "Thanks1": "Ooo, bunu alırım. Şimdi kaybol.",
    "Denied": "Hiçbir şeyin yok mu? O zaman hiçbir yere gidemezsin.",
    "Found0": "Arkadaş algılandı!",
    "Found1": "Seni görüyorum! Sarılma zamanı!",
    "Lost0": "Arkadaşım nereye gitti?",
    "Lost1": "Arkadaş kayboldu. Aranıyor.",
    "Hug0": "Seni çok seviyorum!",
    "Hug1": "Asla bırakma. Asla bırakma.",
    ("FirstPrize", "Random0"): "Ben First Prize. En güzel sarılmaları ben yaparım.",
    ("FirstPrize", "Random1"): "Bip. Arkadaş aranıyor.",
    "Intro": "Süpürme zamanı! Herkes yolumdan çekilsin!",
    "Normal": "Sana bir araba çarptı. Okul koridorunda. Hayatta olduğun için şanslısın. Şimdi dinlen. "
              "Öğretmenin seni soruyordu.",
    "Bad": "Üzgünüm. Yapabileceğimiz bir şey yoktu.",
    "Recording0": "Dikkat, öğrenciler. Okul bugün erken kapanacak. Lütfen evinize gidin.",
    "Recording1": "Bu bir kayıttır. Koridorlarda koşmayın. Bay Velko ile konuşmayın.",
    "Recording2": "Günaydın, sınıf. Bugün saymayı öğreneceğiz. Bir. İki. Üç.",
    "Recording3": "Bunu duyabiliyorsan hâlâ okulun içindesin.",
    "Recording4": "Kayıp eşya dolabı dolu. Lütfen defterlerinizi alın.",
    "Whisper": "O geliyor.",
    "Giggle": "Hi hi hi",
}


def turkish(who, file):
    return caption_words(TURKISH_WORDS.get((who, file)) or TURKISH_WORDS[file]), TURKISH_SPEAKERS[who]


def caption_words(words):
    return words[0].upper() + words[1:]


def register():
    for who, file, words, what, wiring in LINES:
        path = f"{VOICES}{who}/{file}.wav"
        add(path, f"{what}: \"{words}\"", wiring, lambda w=who, t=words, p=path: speak(SPEAKERS[w], t, p))
        add_caption(path, caption_words(words), *CAPTIONED[who], turkish=turkish(who, file))
    for who, file, words, what in AMBIENT_VOICES:
        path = f"Sounds/Ambience/{file}.wav"
        add(path, f"{what}: \"{words}\"", "`AmbienceScript.sounds`", lambda w=who, t=words, p=path: speak(SPEAKERS[w], t, p))
        add_caption(path, caption_words(words), *CAPTIONED[who], turkish=turkish(who, file))


register()
