#!/usr/bin/env python3
"""Writes assets/manifest.tsv from the two inventories in assets/inventory/.

The inventories name every file the game loads and, where the layouts fix it, its size and
strip cells. This script adds what they leave open (the size of free-form pictures), picks the
recipe that draws each file and its parameters, and assigns the build group. Run it again after
editing a rule; the manifest is committed so that the build needs no Python.
"""
import csv, os, re, sys

HERE = os.path.dirname(os.path.abspath(__file__))

def rows(name):
    with open(os.path.join(HERE, 'inventory', name), newline='') as f:
        return list(csv.DictReader(f, delimiter='\t'))

out = []

def add(path, kind, w, h, cw, ch, cells, group, recipe, **params):
    p = ';'.join(f'{k}={v}' for k, v in params.items())
    out.append([path, kind, str(w or ''), str(h or ''), str(cw or ''), str(ch or ''), str(cells or ''),
                group, recipe, p])

FONTS = ['Dialog14', 'Dialog14new', 'Dialog16', 'Dialog18', 'Dialog22', 'Menu10', 'Menu12',
         'Menu14', 'Menu16', 'Menu18', 'Menu22', 'Menu24', 'Menu30']

# Button sizes by base name (without the mouse-over suffix) and their captions.
BUTTONS = {
    'OK': (110, 40, 'OK'), 'Yes': (110, 40, 'Yes'), 'No': (110, 40, 'No'),
    'yes': (110, 40, 'yes'), 'no': (110, 40, 'no'),
    'Cancel': (110, 40, 'Cancel'), 'Create': (110, 40, 'Create'), 'Delete': (110, 40, 'Delete'),
    'arrow_left': (24, 40, '<'), 'arrow_right': (24, 40, '>'),
    'button_accept': (170, 50, 'Answer'), 'button_decline': (170, 50, 'Decline'),
    'button_cancel': (170, 44, 'Cancel Job'), 'button_exit': (96, 44, 'Exit'),
    'button_no': (140, 50, 'No'), 'button_yes': (140, 50, 'Yes'),
    'button_ok': (120, 44, 'OK'), 'button_outside': (180, 50, 'Go Out'),
    'button_play': (150, 50, 'Resume'), 'button_quit': (150, 50, 'Quit'),
    'button_quitgame': (190, 46, 'Quit Game'), 'button_save': (190, 46, 'Save'),
    'button_sleep': (190, 46, 'Sleep'), 'button_select': (232, 250, 'Select'),
    'button_small_play': (120, 44, 'Play'),
    'button_write01': (320, 60, 'Technical Skill'), 'button_write02': (320, 60, 'Social Skill'),
    'button_write03': (320, 60, 'Inspiration'),
    'changeplayer': (230, 28, 'Change Player'), 'exitgame': (220, 28, 'Exit Game'),
    'instructions': (220, 28, 'Gallery'), 'options': (220, 28, 'Options'),
    'playgame': (220, 28, 'Play Game'), 'credits': (160, 43, 'Credits'),
    'off': (80, 40, 'Off'), 'on': (80, 40, 'On'),
    'main_box': (96, 96, 'icon:box'), 'main_clock': (96, 110, 'icon:clock'),
    'main_gear': (96, 96, 'icon:gear'), 'main_puzzle': (96, 96, 'icon:puzzle'),
    'main_shoes': (96, 110, 'icon:shoes'),
    'timer_pause': (50, 50, 'icon:pause'), 'timer_play': (50, 50, 'icon:play'),
    'clickhere': (180, 44, 'Click Here'),
}
for d in '0123456789':
    BUTTONS['button_' + d] = (42, 40, d)
# The keypad's grid columns are 45 apart, so its two word keys are as narrow as the digits.
BUTTONS['button_Backspace'] = (42, 40, 'Back')
BUTTONS['button_Del'] = (42, 40, 'Del')

CHAR_OF_STRIP = {
    'Avatar_Blink01_Opening': 'Heroine', 'Avatar_Blink02_Opening': 'Heroine',
    'Avatar_blink01': 'HeroineHub', 'Avatar_blink02': 'HeroineHubTired',
}

# The heroine's spoken lines: (words, pace, stressed words, lift). Pace is the voice's speed
# (below 1 slower); the stressed words carry an accent; lift raises the line's pitch by that
# many semitones (pleased lines sit higher, tired and rueful ones lower). The punctuation
# shapes the line: each comma, stop or "..." ends a phrase, and the voice falls at its end.
VOICE = {
    'PROMO': ('Quillmere. Draw your own way!', 1.0, 'own', 1),
    'jobs_easy01': ('Oh, I can totally do this one!', 1.05, 'totally', 1.5),
    'jobs_easy02': ('Ooh, that looks like fun!', 1.0, 'fun', 1.5),
    'jobs_easy03': ("No problem. This one's mine!", 1.0, 'mine', 1),
    'jobs_hard01': ('Hmm. This one will be tough.', 0.95, 'tough', -0.5),
    'jobs_hard02': ('I hope I can pull this off...', 0.95, 'hope', 0),
    'jobs_no_chance01': ('Who am I kidding? No chance.', 0.92, 'chance', -1),
    'jobs_no_chance02': ("They'll never pick me for this.", 0.92, 'never', -1),
    'sleep01': ('Time for bed.', 0.9, 'bed', -1),
    'sleep02': ('So... sleepy.', 0.85, 'sleepy', -1.5),
    'sleep03': ('Ah, what a lovely rest.', 0.95, 'lovely', 0.5),
    'sleep04': ('Good night, Quillmere.', 0.88, 'night', -1),
    'sleep05': ('Five more minutes...', 0.85, 'five', -1.5),
    'sleep06': ('I feel brand new!', 1.05, 'new', 1.5),
    'task_complete01': ('Finished, at last!', 1.0, 'last', 1),
    'task_complete02': ('All done! Off it goes.', 1.05, 'done', 1),
    'task_complete03': ('Phew. What a relief.', 0.95, 'relief', 0),
    'task_complete04': ("Done, and I'm proud of it.", 1.0, 'proud', 1),
    'task_work_average01': ('Slow and steady.', 0.95, 'steady', 0),
    'task_work_average02': ('Not bad. Not great.', 1.0, 'bad great', 0),
    'task_work_average03': ('Getting there, bit by bit.', 1.0, 'bit', 0),
    'task_work_average04': ("It's coming along.", 1.0, 'along', 0.5),
    'task_work_good01': ('That went really well!', 1.05, 'really', 1.5),
    'task_work_good02': ("I'm on a roll today!", 1.05, 'roll', 1.5),
    'task_work_good03': ('Ooh, this looks great.', 1.0, 'great', 1.5),
    'task_work_good04': ('Way ahead of schedule!', 1.05, 'way', 1.5),
    'task_work_good05': ('I love how this is turning out.', 1.05, 'love', 1),
    'task_work_poor01': ("Ugh. This isn't working.", 0.95, "isn't", -0.5),
    'task_work_poor02': ("I'm running so late...", 0.95, 'late', -0.5),
    'task_work_poor03': ('Why is this so slow?', 0.95, 'slow', -0.5),
    'task_work_poor04': ("I'll never finish at this rate.", 1.0, 'never', -1),
    'task_work_poor05': ('What a mess. Start again.', 0.95, 'mess', -0.5),
    'Win': ('I did it! Fifty thousand, and all from my own art!', 1.05, 'did own', 2),
}

def voice_params(name):
    text, pace, stress, lift = VOICE[name]
    if any(c in text for c in ';=\t'):
        raise SystemExit('a spoken line cannot hold ; = or a tab: ' + text)
    return dict(text=text, pace=pace, stress=stress, lift=lift)

def picture(r):
    path = r['path']
    folder, fname = path.split('/')[1], path.split('/')[2]
    base, ext = os.path.splitext(fname)
    kind = ext[1:].lower()
    w, h = r['width'], r['height']
    cw, ch, cells = r['cell_w'], r['cell_h'], r['cells']
    W = int(w) if w else None
    H = int(h) if h else None

    def put(group, recipe, ww=None, hh=None, **p):
        add(path, kind, ww or W, hh or H, cw, ch, cells, group, recipe, **p)

    if folder == 'menus':
        if base == 'letterFX_52x52x3':
            return put('menus', 'letter_button')
        lit = 0
        key = base
        for suf in ('_mo', 'MO'):
            if base.endswith(suf) and base[:-len(suf)] in BUTTONS:
                key, lit = base[:-len(suf)], 1
        if base == 'close_text_dark':
            return put('menus', 'text_button', 150, 28, caption='Close Dialog', lit=0)
        if base == 'close_text_light':
            return put('menus', 'text_button', 150, 28, caption='Close Dialog', lit=1)
        if base.endswith('_tab_active') or base.endswith('_tab_off'):
            name = base.split('_')[0]
            cap = {'basic': 'Basic', 'premium': 'Premium', 'pro': 'Pro'}[name]
            return put('menus', 'tab', 118, 34, caption=cap, lit=int(base.endswith('active')))
        bw, bh, cap = BUTTONS[key]
        style = 'title' if key in ('changeplayer', 'exitgame', 'instructions', 'options', 'playgame', 'credits') else 'round'
        if cap.startswith('icon:'):
            return put('menus', 'icon_button', bw, bh, icon=cap[5:], lit=lit)
        return put('menus', 'button', bw, bh, caption=cap, lit=lit, style=style)

    # ---- graphics ----
    if kind == 'jpg':
        # Dialog plates take their size from the picture; the names give the width.
        # The question plate holds the widest question (318 px in Menu18) within its 20-px
        # borders; the player list's plate holds seven 37-px rows between caption and buttons.
        plates = {'metal300': (360, 190), 'metal400': (400, 230), 'metal550': (550, 440), 'BFS': (400, 300)}
        ww, hh = plates.get(base, (W, H))
        return put('scenes', 'scene_jpg', ww, hh, scene=base)
    m = re.match(r'(.*)_(\d+)x(\d+)x(\d+)$', base)
    if m and cells:
        stem = m.group(1)
        if stem.startswith('emotes'):
            return put('portraits', 'emote_blink', which=stem)
        if re.search(r'[Bb]link', stem):
            who = CHAR_OF_STRIP.get(stem, stem.split('_')[0])
            if stem.startswith('Odile_Hartley'):
                who = 'Odile_Hartley'
            if stem.startswith('emotes'):
                return put('portraits', 'emote_blink', which=stem)
            return put('portraits', 'blink', who=who, strip=stem)
        if stem.startswith('mm') and stem[2:].isdigit():
            return put('cards', 'card', face=int(stem[2:]))
        return put('ui', 'strip', strip=stem)
    if base in ('crafting_faces01', 'crafting_hands01'):
        return put('ui', 'strip', strip=base)
    if base.startswith('board'):
        b, t = re.match(r'board(\d+)_(\d+)', base).groups()
        return put('tiles', 'board_tile', board=int(b), tile=int(t))
    if base == 'tile_highlights':
        return put('tiles', 'tile_highlight')
    portrait = 'canvas carries placement' in r['notes'] and 'story page' in r['role'] or base.startswith('Phone_')
    if base in ('Phone_dollar', 'Phone_question', 'Phone_ring'):
        return put('portraits', 'phone_prop', 800, 600, prop=base[6:])
    if base == 'blank01':
        return put('portraits', 'blank', 800, 600)
    if base == 'rain01':
        return put('portraits', 'rain', 800, 600)
    if base == 'calculator01':
        return put('ui', 'panel', 280, 300, title='Mortgage', style='light')
    if portrait or base.startswith('avatar_opening'):
        return put('portraits', 'portrait', 800, 600, name=base)
    m = re.match(r'avatar(\d\d)_Type([ABC])_Mood([ABCD])$', base)
    if m:
        return put('heroine', 'heroine', 190, 440, set=int(m.group(1)), type=m.group(2), mood=m.group(3))
    m = re.match(r'costume(\d\d)(?:_([ABC]))?$', base)
    if m:
        return put('heroine', 'costume', 150, 200, set=int(m.group(1)), type=m.group(2) or 'A')
    if base.startswith('emotes_'):
        return put('portraits', 'emote', 320, 300, mood=base[7:])
    if base.startswith('pointer'):
        n = int(base[7:])
        return put('ui', 'pointer', 32, 32, n=n)
    if base.startswith('statbar_text_leveler'):
        return put('ui', 'badge', text='Level %d' % int(base[-2:]))
    if base == 'statbar_text':
        return put('ui', 'stat_caption')
    if base.startswith('statbar_'):
        return put('ui', 'bar', colour=base[8:])
    if base in ('bar_progress', 'bar_progress_oil', 'progress_bar'):
        return put('ui', 'bar', 271, 24, colour=base)
    if base == 'loadingbar':
        return put('ui', 'bar', colour='loading')
    if base in ('progress_back', 'progress_cover'):
        return put('ui', 'progress_frame', 320, 90, part=base[9:])
    if base.startswith('meter_'):
        who = re.match(r'meter_([a-z]+)(\d+)', base)
        return put('ui', 'sticker', 70, 80, who=who.group(1), state=int(who.group(2)))
    if base.startswith('locks_'):
        return put('ui', 'icon', 40, 48, icon='lock', lit=int(base.endswith('active')))
    if base.startswith('crafts_counter'):
        return put('ui', 'popup_text', 60, 40, text='+%d' % int(base[-2:]))
    if base == 'techpoint01':
        return put('ui', 'popup_text', 90, 40, text='+1 Tech')
    if base.startswith('Inventory_') and base.endswith(('label', 'lable')):
        word = {'health': 'Health', 'inspiration': 'Inspiration', 'renown': 'Renown',
                'social': 'Social', 'stress': 'Stress', 'tech': 'Technical'}[re.match(r'Inventory_([a-z]+?)(label|lable)', base).group(1)]
        # Rows are 36 px apart and the level badges cover the label's right 100 px.
        return put('ui', 'label', 200, 22, text=word)
    if base == 'Inventory_whiteout':
        return put('ui', 'whiteout', 280, 110)
    if base == 'Stats_deco':
        return put('ui', 'deco', 300, 60)
    icons = {'icon_happy': (96, 96), 'icon_unhappy': (96, 96), 'message_icon01': (80, 80),
             'message_icon02': (80, 80), 'phone_icon01': (80, 80), 'phone_icon02': (80, 80),
             'please_wait01': (80, 80), 'please_wait02': (80, 80), 'main_bank': (120, 100)}
    if base in icons:
        return put('ui', 'icon', *icons[base], icon=base)
    signs = {'matching_go': 'Go!', 'matching_ready': 'Ready?', 'win01': 'Cleared!',
             'timeup01': "Time's Up!", 'loading': 'Loading...', 'text01': 'Application Sent',
             'text_average01': 'Average', 'text_complete01': 'Complete', 'text_good01': 'Good Work',
             'text_no01': 'Sorry, No', 'text_poor01': 'Poor', 'text_timeout01': 'Time Out',
             'text_yes01': "You're Hired"}
    if base in signs:
        return put('ui', 'sign', 300, 100, text=signs[base])
    if base.startswith('results_') and not base.startswith('results_sleep'):
        return put('ui', 'panel', 300, 200, title=base[8:].replace('_', ' ').title(), style='light')
    if base.startswith('results_sleep'):
        return put('scenes', 'sleep_scene', 800, 600, when=base[13:] or 'night')
    full = {'background_overlay_day', 'background_overlay_night', 'eventsBG_day_overlay',
            'eventsBG_night_overlay', 'frame_day', 'frame_night', 'shadow_blend01', 'shadow_blend02',
            'seperation', 'main_foreground', 'mm_mask01'}
    if base in full:
        sizes = {'main_foreground': (130, 600), 'mm_mask01': (40, 600)}
        ww, hh = sizes.get(base, (800, 600))
        return put('scenes', 'overlay', ww, hh, what=base)
    if base.startswith('location_'):
        return put('scenes', 'location', 800, 600, place=base[9:-2], variant=int(base[-2:]))
    if base == 'new_game_BG':
        return put('scenes', 'new_game', 800, 600)
    if base.startswith('backboards_'):
        return put('ui', 'backboard', 460, 510, grade=base[11:])
    # Dialog boxes and pages. Most carry white text drawn by the game, so they are dark; the
    # mini-game result boxes carry dark grey text (46,46,46), so they are light. Labels name what
    # the game draws beside them: "text@x@y@align" (align 0 left, 1 centre, 2 right).
    def labels(*items):
        return '|'.join('@'.join(str(v) for v in it) for it in items)
    # Lines of a page's message centred on a 375-wide box, 28 px apart from y 176 (an empty
    # string leaves a gap).
    def lines(*texts, top=176):
        return labels(*((t, 187, top + 28 * i, 1) for i, t in enumerate(texts) if t))
    shoes = {'box_shoes01': 'Feeling great!', 'box_shoes02': 'Feeling fine.', 'box_shoes03': 'A little worn out...'}
    boxes = {
        'action_dialog_blank': ('', 375, 560, 'dark', ''),
        'box_gameselect': ('Mini-Games', 375, 565, 'dark',
                           labels(('Memory Match', 150, 193, 0), ('Craft Puzzle', 190, 348, 2), ('Word Game', 150, 502, 0))),
        'box_info_select': ('Information', 375, 560, 'dark', labels(('Inventory', 187, 210, 1), ('Help', 187, 405, 1))),
        'box_sleep': ('Rest', 375, 560, 'dark', ''),
        'box_tasks_menu': ('Work', 375, 560, 'dark',
                           labels(('Look for Jobs', 211, 76, 1), ('Work on a Job', 103, 235, 1), ('Personal Projects', 214, 404, 1))),
        'box_tasks_no_tabs': ('', 375, 560, 'dark', ''), 'box_tasks_tabs': ('', 375, 560, 'dark', ''),
        'rules01': ('Rules', 375, 560, 'dark', ''),
        # The letters: the game writes the subject ("RE: ...") at y 108 and the count at y 73 of
        # the picture, its OK button from y 423; each letter's words go between.
        'task_fail': ('Deadline Missed', 375, 560, 'dark',
                      lines('The deadline for this job', 'has passed and the work', 'never arrived.', '',
                            'The client has cancelled it.', 'It costs you money and a', 'little of your good name.')),
        'task_mod': ('Not Accepted', 375, 560, 'dark',
                     lines("The job board's moderator", 'did not pass your', 'application on.', '',
                           'This job is beyond your', 'skills for now: try one', 'that suits you better.')),
        'task_no': ('Not This Time', 375, 560, 'dark',
                    lines('Thank you for applying.', 'We have chosen another', 'artist for this job.', '',
                          'Please do try us again', 'another time.')),
        'task_yes': ("You're Hired!", 375, 560, 'dark',
                     lines('Good news: we would love', 'you to take on this job!', '',
                           "It's on your task list now.", 'Please finish it before', 'the deadline.')),
        # The membership pages: an offer, a question before any money changes hands, and an
        # answer that fits either membership.
        'upgrade_complete': ('Membership Bought', 375, 560, 'dark',
                             lines('Welcome aboard!', '', 'Your new job listings', 'are open under their tab.')),
        'upgrade_error': ('Not Enough Money', 375, 560, 'dark',
                          lines("You can't afford this", 'membership yet.', '', 'Save up and try again.')),
        'upgrade_premium': ('Premium Membership', 375, 560, 'dark',
                            lines('Better-paid jobs', 'for $2,000.')),
        'upgrade_premium_notify': ('Buy Premium?', 375, 560, 'dark',
                                   lines('Premium membership', 'costs $2,000.', '', 'Press OK to pay $2,000,', 'or close this page to', 'keep your money.')),
        'upgrade_pro': ('Professional Membership', 375, 560, 'dark',
                        lines('The best-paid jobs', 'for $5,000.')),
        'upgrade_pro_notify': ('Buy Professional?', 375, 560, 'dark',
                               lines('Professional membership', 'costs $5,000.', '', 'Press OK to pay $5,000,', 'or close this page to', 'keep your money.')),
        'goodnight_box': ('', 400, 220, 'night', ''),
        'writing_quit': ('', 360, 220, 'dark', ''),
        # The game draws no caption on the puzzle's quit box: the question is in the picture,
        # above the Yes and No buttons (top-left 361,352 and 361,422 on the screen).
        'crafting_quit': ('Quit the Puzzle?', 360, 360, 'dark',
                          labels(('Leave the craft puzzle now?', 180, 100, 1),
                                 ('The crafts on this board', 180, 150, 1), ('will not be counted.', 180, 176, 1))),
    }
    # The outing box stands at x 442: 358 px keep it on the screen.
    for k, v in shoes.items():
        boxes[k] = ('Go Out', 358, 560, 'dark', labels((v, 179, 200, 1)))
    if base in boxes:
        t, ww, hh, st, lab = boxes[base]
        if base.startswith('upgrade_'):
            # The job board's tabs and padlocks cover the page down to y 41 of the picture.
            return put('ui', 'panel', ww, hh, title=t, style=st, labels=lab, title_y=80)
        return put('ui', 'panel', ww, hh, title=t, style=st, labels=lab)
    if base == 'writing_outro':
        # The dialog is centred (y 100-500); the word's letters above y 250 stay visible.
        return put('ui', 'canvas_panel', 400, 400, title='Pencils Down!', rect='0,150,400,250', style='dark',
                   labels='')
    if base == 'sales_receipt_blank':
        return put('ui', 'receipt', 375, 560)
    placed = {
        'finish01': ("Time's Up!", '170,120,480,390', 'light',
                     labels(('The clock ran out before', 410, 190, 1), ('every pair was found.', 410, 216, 1), ('Score:', 466, 254, 2))),
        'finish02': ('Board Cleared!', '170,120,480,390', 'light',
                     labels(('Every pair found!', 410, 196, 1), ('Score:', 466, 254, 2), ('Inspiration:', 547, 408, 2))),
        'matching_outro_A': ('Board Cleared!', '240,50,480,470', 'light',
                             labels(('Grade A', 480, 118, 1), ('Score:', 452, 173, 2), ('Inspiration:', 446, 237, 2), ('Pieces to sell:', 500, 352, 2))),
        'matching_outro_B': ('Board Cleared!', '240,50,480,470', 'light',
                             labels(('Grade B', 480, 118, 1), ('Score:', 452, 173, 2), ('Inspiration:', 446, 237, 2), ('Pieces to sell:', 500, 352, 2))),
        'matching_outro_C': ('Board Cleared!', '240,50,480,470', 'light',
                             labels(('Grade C', 480, 118, 1), ('Score:', 452, 173, 2), ('Inspiration:', 446, 237, 2), ('Pieces to sell:', 500, 352, 2))),
        'crafting_outro': ('Finished!', '200,150,400,340', 'light',
                           labels(('Crafts made:', 385, 253, 2), ('Total:', 416, 339, 2))),
        'matching_quit': ('Quit the game?', '240,250,330,260', 'dark', ''),
        'pause_screen': ('Paused', '60,250,420,190', 'dark', ''),
    }
    # The tutorial's help cards stand left of the page's text (which starts at x 230), each
    # showing the hub button its page is about.
    help_cards = {'tutorial_tasks': ('The Gear', 'gear'), 'tutorial_rest': ('The Clock', 'clock'),
                  'tutorial_stats': ('The Bars', 'bars'), 'tutorial_crafts': ('The Puzzle', 'puzzle'),
                  'tutorial_exit': ('Shoes and Box', 'shoes')}
    if base in help_cards:
        return put('ui', 'help_card', 800, 600, title=help_cards[base][0], icon=help_cards[base][1])
    if base in placed:
        t, rect, st, lab = placed[base]
        if base == 'crafting_outro':
            # The game writes its two numbers in near-white (Menu24 at 399,245 and 430,331).
            return put('ui', 'canvas_panel', 800, 600, title=t, rect=rect, style=st, labels=lab,
                       wells='393,239,96,38/424,325,96,38')
        return put('ui', 'canvas_panel', 800, 600, title=t, rect=rect, style=st, labels=lab)
    if base == 'clickhere' or base == 'clickhereMO':
        return put('ui', 'button', 180, 44, caption='Click Here', lit=int(base.endswith('MO')), style='round')
    raise SystemExit('no rule for ' + path)

for r in rows('pictures.tsv'):
    picture(r)

# Mouse-over twins of the lower-case dialog buttons: the tree registers "yes.png" and "no.png"
# together with their mouse-over pictures, which the picture list lacks.
for base, cap in (('yesMO', 'yes'), ('noMO', 'no')):
    add('Data/menus/%s.png' % base, 'png', 110, 40, '', '', '', 'menus', 'button', caption=cap, lit=1, style='round')

for r in rows('audio-and-fonts.tsv'):
    path, kind = r['path'], r['kind']
    if kind == 'folder-total':
        continue
    base, ext = os.path.splitext(path.split('/')[-1])
    if kind == 'font-glyphs':
        add(path, 'fnt', '', '', '', '', '', 'fonts', 'font_glyphs', font=base)
    elif kind == 'font-page':
        add(path, 'png', 128, 256, '', '', '', 'fonts', 'font_page', font=base)
    elif kind == 'music':
        add(path, 'ogg', '', '', '', '', '', 'music', 'music', track=base)
    elif kind == 'sound' and base == 'Win':
        # The victory line is spoken, though the game keeps it with the sounds.
        add(path, 'ogg', '', '', '', '', '', 'speech', 'victory', **voice_params(base))
    elif kind == 'sound':
        add(path, ext[1:], '', '', '', '', '', 'sound', 'sfx', effect=base)
    elif kind == 'speech':
        add(path, 'ogg', '', '', '', '', '', 'speech', 'speech', **voice_params(base))
    else:
        raise SystemExit('unknown kind ' + kind)

out.sort(key=lambda x: x[0])
with open(os.path.join(HERE, 'manifest.tsv'), 'w', newline='') as f:
    f.write('# path\tkind\twidth\theight\tcell_w\tcell_h\tcells\tgroup\trecipe\tparams\n')
    for o in out:
        f.write('\t'.join(o) + '\n')
print(len(out), 'entries')
