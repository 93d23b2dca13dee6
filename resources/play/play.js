// The player's page: joins the game the host serves, then shows the player's card and the game,
// kept up to date by the server's event stream. Every text goes in with textContent: names and
// answers are the players' and the host's own text and may hold markup.
'use strict';

(function () {
    // The page's texts in the languages the program speaks, in the program's own wording where it
    // has one (the caller's position and winning patterns, the card's number line).
    const TEXTS = {
        en: {
            joinHeading: 'Join the game',
            nameLabel: 'Your name (optional)',
            join: 'Join',
            full: 'The game is full.',
            badName: 'That name cannot be used. Try another.',
            badLink: 'This link no longer works. Scan the code again.',
            offline: 'The game cannot be reached. Check the network and try again.',
            removed: 'You are no longer in this game. Join again to get a new card.',
            question: 'Question %1 of %2',
            waiting: 'Waiting for the first question.',
            pattern: 'Winning pattern: %1',
            patterns: {
                line: 'Any Line',
                twoLines: 'Two Lines',
                corners: 'Four Corners',
                diagonals: 'Both Diagonals',
                full: 'Full Card',
            },
            numberLine: 'Card %1 · Deck %2',
            card: 'Your card',
            answers: 'Answers so far',
            noAnswers: 'None yet.',
            bingo: 'Bingo!',
            claimSent: 'Bingo claim sent. Wait for your card to be checked.',
            marked: '%1, marked',
            notMarked: '%1, not marked',
            free: '%1, free space',
            ended: 'The game has ended.',
            reconnecting: 'Connection lost. Reconnecting…',
        },
        de: {
            joinHeading: 'Am Spiel teilnehmen',
            nameLabel: 'Ihr Name (optional)',
            join: 'Teilnehmen',
            full: 'Das Spiel ist voll.',
            badName: 'Dieser Name ist nicht möglich. Versuchen Sie einen anderen.',
            badLink: 'Dieser Link gilt nicht mehr. Scannen Sie den Code erneut.',
            offline: 'Das Spiel ist nicht erreichbar. Prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.',
            removed: 'Sie sind nicht mehr im Spiel. Nehmen Sie erneut teil, um eine neue Karte zu erhalten.',
            question: 'Frage %1 von %2',
            waiting: 'Warten auf die erste Frage.',
            pattern: 'Gewinnmuster: %1',
            patterns: {
                line: 'Beliebige Linie',
                twoLines: 'Zwei Linien',
                corners: 'Vier Ecken',
                diagonals: 'Beide Diagonalen',
                full: 'Volle Karte',
            },
            numberLine: 'Karte %1 · Deck %2',
            card: 'Ihre Karte',
            answers: 'Bisherige Antworten',
            noAnswers: 'Noch keine.',
            bingo: 'Bingo!',
            claimSent: 'Bingo gemeldet. Warten Sie, bis Ihre Karte geprüft ist.',
            marked: '%1, markiert',
            notMarked: '%1, nicht markiert',
            free: '%1, Freifeld',
            ended: 'Das Spiel ist beendet.',
            reconnecting: 'Verbindung unterbrochen. Neuer Versuch läuft…',
        },
        es: {
            joinHeading: 'Unirse a la partida',
            nameLabel: 'Su nombre (opcional)',
            join: 'Unirse',
            full: 'La partida está completa.',
            badName: 'Ese nombre no se puede usar. Pruebe con otro.',
            badLink: 'Este enlace ya no funciona. Vuelva a escanear el código.',
            offline: 'No se puede conectar con la partida. Compruebe la red y vuelva a intentarlo.',
            removed: 'Ya no está en esta partida. Vuelva a unirse para recibir un cartón nuevo.',
            question: 'Pregunta %1 de %2',
            waiting: 'Esperando la primera pregunta.',
            pattern: 'Figura ganadora: %1',
            patterns: {
                line: 'Cualquier línea',
                twoLines: 'Dos líneas',
                corners: 'Cuatro esquinas',
                diagonals: 'Ambas diagonales',
                full: 'Cartón lleno',
            },
            numberLine: 'Cartón %1 · Serie %2',
            card: 'Su cartón',
            answers: 'Respuestas hasta ahora',
            noAnswers: 'Ninguna todavía.',
            bingo: '¡Bingo!',
            claimSent: 'Bingo cantado. Espere a que se verifique su cartón.',
            marked: '%1, marcada',
            notMarked: '%1, sin marcar',
            free: '%1, casilla libre',
            ended: 'La partida ha terminado.',
            reconnecting: 'Se perdió la conexión. Reconectando…',
        },
        fr: {
            joinHeading: 'Rejoindre la partie',
            nameLabel: 'Votre nom (facultatif)',
            join: 'Rejoindre',
            full: 'La partie est complète.',
            badName: 'Ce nom ne peut pas être utilisé. Essayez-en un autre.',
            badLink: 'Ce lien ne fonctionne plus. Scannez de nouveau le code.',
            offline: 'La partie est injoignable. Vérifiez le réseau et réessayez.',
            removed: 'Votre carton ne fait plus partie du jeu. Rejoignez la partie de nouveau pour en recevoir un autre.',
            question: 'Question %1 sur %2',
            waiting: 'En attente de la première question.',
            pattern: 'Combinaison gagnante\u00a0: %1',
            patterns: {
                line: 'Une ligne',
                twoLines: 'Deux lignes',
                corners: 'Quatre coins',
                diagonals: 'Deux diagonales',
                full: 'Carton plein',
            },
            numberLine: 'Carton %1 · Série %2',
            card: 'Votre carton',
            answers: 'Réponses déjà données',
            noAnswers: 'Aucune pour l’instant.',
            bingo: 'Bingo\u00a0!',
            claimSent: 'Bingo annoncé. Attendez que votre carton soit vérifié.',
            marked: '%1, marquée',
            notMarked: '%1, non marquée',
            free: '%1, case libre',
            ended: 'La partie est terminée.',
            reconnecting: 'Connexion perdue. Reconnexion…',
        },
        it: {
            joinHeading: 'Partecipa alla partita',
            nameLabel: 'Il tuo nome (facoltativo)',
            join: 'Partecipa',
            full: 'La partita è al completo.',
            badName: 'Questo nome non si può usare. Provane un altro.',
            badLink: 'Questo link non funziona più. Scansiona di nuovo il codice.',
            offline: 'Impossibile raggiungere la partita. Controlla la rete e riprova.',
            removed: 'Non sei più in questa partita. Partecipa di nuovo per ricevere una nuova cartella.',
            question: 'Domanda %1 di %2',
            waiting: 'In attesa della prima domanda.',
            pattern: 'Schema vincente: %1',
            patterns: {
                line: 'Linea qualsiasi',
                twoLines: 'Due linee',
                corners: 'Quattro angoli',
                diagonals: 'Entrambe le diagonali',
                full: 'Cartella piena',
            },
            numberLine: 'Cartella %1 · Mazzo %2',
            card: 'La tua cartella',
            answers: 'Risposte finora',
            noAnswers: 'Ancora nessuna.',
            bingo: 'Bingo!',
            claimSent: 'Bingo segnalato. Attendi la verifica della tua cartella.',
            marked: '%1, segnata',
            notMarked: '%1, non segnata',
            free: '%1, casella libera',
            ended: 'La partita è finita.',
            reconnecting: 'Connessione persa. Riconnessione in corso…',
        },
        nl: {
            joinHeading: 'Meedoen met het spel',
            nameLabel: 'Uw naam (optioneel)',
            join: 'Meedoen',
            full: 'Het spel is vol.',
            badName: 'Deze naam kan niet worden gebruikt. Probeer een andere.',
            badLink: 'Deze link werkt niet meer. Scan de code opnieuw.',
            offline: 'Het spel is niet bereikbaar. Controleer het netwerk en probeer het opnieuw.',
            removed: 'U doet niet meer mee aan dit spel. Doe opnieuw mee om een nieuwe kaart te krijgen.',
            question: 'Vraag %1 van %2',
            waiting: 'Wachten op de eerste vraag.',
            pattern: 'Winnend patroon: %1',
            patterns: {
                line: 'Willekeurige lijn',
                twoLines: 'Twee lijnen',
                corners: 'Vier hoeken',
                diagonals: 'Beide diagonalen',
                full: 'Volle kaart',
            },
            numberLine: 'Kaart %1 · Stapel %2',
            card: 'Uw kaart',
            answers: 'Antwoorden tot nu toe',
            noAnswers: 'Nog geen.',
            bingo: 'Bingo!',
            claimSent: 'Bingo gemeld. Wacht tot uw kaart is nagekeken.',
            marked: '%1, gemarkeerd',
            notMarked: '%1, niet gemarkeerd',
            free: '%1, vrij vak',
            ended: 'Het spel is afgelopen.',
            reconnecting: 'Verbinding verbroken. Opnieuw verbinden…',
        },
        'pt-BR': {
            joinHeading: 'Entrar no jogo',
            nameLabel: 'Seu nome (opcional)',
            join: 'Entrar',
            full: 'O jogo está lotado.',
            badName: 'Esse nome não pode ser usado. Tente outro.',
            badLink: 'Este link não funciona mais. Escaneie o código novamente.',
            offline: 'Não foi possível acessar o jogo. Verifique a rede e tente novamente.',
            removed: 'Você não está mais neste jogo. Entre novamente para receber uma nova cartela.',
            question: 'Pergunta %1 de %2',
            waiting: 'Aguardando a primeira pergunta.',
            pattern: 'Padrão vencedor: %1',
            patterns: {
                line: 'Qualquer linha',
                twoLines: 'Duas linhas',
                corners: 'Quatro cantos',
                diagonals: 'As duas diagonais',
                full: 'Cartela cheia',
            },
            numberLine: 'Cartela %1 · Lote %2',
            card: 'Sua cartela',
            answers: 'Respostas até agora',
            noAnswers: 'Nenhuma ainda.',
            bingo: 'Bingo!',
            claimSent: 'Bingo enviado. Aguarde a conferência da sua cartela.',
            marked: '%1, marcada',
            notMarked: '%1, não marcada',
            free: '%1, casa livre',
            ended: 'O jogo terminou.',
            reconnecting: 'Conexão perdida. Reconectando…',
        },
    };

    const NAME_LIMIT = 20; // characters as the user sees them; the server counts the same way
    const CELLS = 25;
    const CENTRE = 12;
    const FIT_STEPS = 6; // the cell classes fit0 (none) to fit5 in play.css

    // The first of the phone's languages the page speaks; English stops the search, as it does
    // for the program itself. Any Portuguese reads the Brazilian texts.
    function pickLanguage(languages) {
        for (const tag of languages) {
            const primary = String(tag).toLowerCase().split(/[-_]/)[0];
            if (primary === 'en')
                return 'en';
            if (primary === 'pt')
                return 'pt-BR';
            if (Object.prototype.hasOwnProperty.call(TEXTS, primary))
                return primary;
        }
        return 'en';
    }

    const lang = pickLanguage(navigator.languages && navigator.languages.length
        ? navigator.languages : [navigator.language || 'en']);
    const T = TEXTS[lang];
    const numberFormat = new Intl.NumberFormat(lang);

    // "%1", "%2"... replaced in one pass, so that a value holding "%2" stays as it is.
    function format(text, ...args) {
        return text.replace(/%(\d)/g, (whole, n) => {
            const value = args[Number(n) - 1];
            return value === undefined ? whole : String(value);
        });
    }

    function byId(id) {
        return document.getElementById(id);
    }

    const ui = {
        connection: byId('connection'),
        joinView: byId('joinView'),
        joinHeading: byId('joinHeading'),
        joinNote: byId('joinNote'),
        joinForm: byId('joinForm'),
        nameLabel: byId('nameLabel'),
        nameField: byId('nameField'),
        joinButton: byId('joinButton'),
        joinError: byId('joinError'),
        gameView: byId('gameView'),
        title: byId('title'),
        position: byId('position'),
        pattern: byId('pattern'),
        question: byId('question'),
        card: byId('card'),
        cardLabel: byId('cardLabel'),
        numberLine: byId('numberLine'),
        bingoButton: byId('bingoButton'),
        claimState: byId('claimState'),
        endedNote: byId('endedNote'),
        answersHeading: byId('answersHeading'),
        noAnswers: byId('noAnswers'),
        answers: byId('answers'),
    };

    // The join key is the link's folder, /j/KEY/; every request goes under it, whatever the
    // address the page was opened with.
    const keyMatch = /^\/j\/([^/]+)/.exec(location.pathname);
    const joinKey = keyMatch ? keyMatch[1] : '';
    const base = '/j/' + joinKey + '/';
    const storageKey = 'tessaline.token.' + joinKey;

    let token = readToken();
    let state = null; // the last state the server sent
    let ended = false;
    let events = null; // the EventSource while one is open
    let pushes = 0; // states the stream has brought
    let lastPush = ''; // the latest of them, as JSON
    let retryTimer = 0;
    let retryDelay = 1000;
    let markQueue = Promise.resolve(); // marks go one after another, in the order tapped
    const pendingMarks = new Map(); // cell index -> [marked as tapped, taps not yet answered]
    let claimSending = false;
    let shownCells = null; // the cell texts the card was last fitted for
    const cellButtons = [];

    function readToken() {
        try {
            return localStorage.getItem(storageKey) || '';
        } catch (e) {
            return '';
        }
    }

    function storeToken(value) {
        token = value;
        try {
            if (value)
                localStorage.setItem(storageKey, value);
            else
                localStorage.removeItem(storageKey);
        } catch (e) {
            // Private browsing without storage: the card lasts as long as the page.
        }
    }

    // One request to the server: resolves to {status, body}; a network failure gives status 0.
    async function call(method, path, body) {
        const init = { method: method, headers: {}, cache: 'no-store', credentials: 'omit' };
        if (token)
            init.headers['X-Player-Token'] = token;
        if (body !== undefined) {
            init.headers['Content-Type'] = 'application/json';
            init.body = JSON.stringify(body);
        }
        let response;
        try {
            response = await fetch(base + path, init);
        } catch (e) {
            return { status: 0, body: null };
        }
        let parsed = null;
        if (response.ok) {
            try {
                parsed = await response.json();
            } catch (e) {
                return { status: 0, body: null };
            }
        }
        return { status: response.status, body: parsed };
    }

    // A request whose answer is a state. A push that arrives while it is on its way may be newer
    // or older than its answer, and the stream pushes every change after it: so such an answer
    // is not shown, the state is asked for again instead, and a busy stream has the last word.
    async function callForState(method, path, body) {
        for (let attempt = 0; attempt < 3; ++attempt) {
            const pushesBefore = pushes;
            const reply = await call(method, path, body);
            if (reply.status !== 200 || !reply.body || pushes === pushesBefore
                || JSON.stringify(reply.body) === lastPush)
                return reply;
            method = 'GET';
            path = 'state';
            body = undefined;
        }
        return { status: 200, body: null };
    }

    // ---- texts that do not change -------------------------------------------------------------

    function setStaticTexts() {
        document.documentElement.lang = lang;
        ui.joinHeading.textContent = T.joinHeading;
        ui.nameLabel.textContent = T.nameLabel;
        ui.joinButton.textContent = T.join;
        ui.cardLabel.textContent = T.card;
        ui.bingoButton.textContent = T.bingo;
        ui.answersHeading.textContent = T.answers;
        ui.noAnswers.textContent = T.noAnswers;
        ui.endedNote.textContent = T.ended;
    }

    function setConnection(text) {
        ui.connection.textContent = text;
        ui.connection.hidden = !text;
    }

    // ---- joining ------------------------------------------------------------------------------

    function showJoin(note) {
        closeEvents();
        state = null;
        ui.gameView.hidden = true;
        ui.joinView.hidden = false;
        ui.joinNote.textContent = note || '';
        ui.joinNote.hidden = !note;
        ui.joinButton.disabled = false;
        setConnection('');
    }

    function graphemes(text) {
        if (typeof Intl !== 'undefined' && Intl.Segmenter) {
            const segmenter = new Intl.Segmenter(undefined, { granularity: 'grapheme' });
            return Array.from(segmenter.segment(text), (s) => s.segment);
        }
        return Array.from(text);
    }

    // The name as the server takes it: no control characters, at most NAME_LIMIT characters.
    function cleanName(text) {
        const parts = graphemes(text.replace(/\p{Cc}/gu, ''));
        return parts.length > NAME_LIMIT ? parts.slice(0, NAME_LIMIT).join('') : parts.join('');
    }

    ui.nameField.addEventListener('input', () => {
        const clean = cleanName(ui.nameField.value);
        if (clean !== ui.nameField.value)
            ui.nameField.value = clean;
    });

    ui.joinForm.addEventListener('submit', async (event) => {
        event.preventDefault();
        ui.joinError.textContent = '';
        ui.joinButton.disabled = true;
        storeToken('');
        const reply = await call('POST', 'join', { name: cleanName(ui.nameField.value).trim() });
        ui.joinButton.disabled = false;
        if (reply.status === 200 && reply.body && typeof reply.body.token === 'string') {
            storeToken(reply.body.token);
            start();
            return;
        }
        ui.joinError.textContent = reply.status === 503 ? T.full
            : (reply.status === 400 || reply.status === 413) ? T.badName
            : reply.status === 403 || reply.status === 404 ? T.badLink
            : T.offline;
    });

    // ---- the card -----------------------------------------------------------------------------

    function buildCard() {
        for (let i = 0; i < CELLS; ++i) {
            const button = document.createElement('button');
            button.type = 'button';
            button.className = 'cell';
            button.dataset.cell = String(i + 1);
            button.setAttribute('aria-pressed', 'false');
            button.appendChild(document.createElement('span'));
            button.addEventListener('click', () => toggle(i));
            ui.card.appendChild(button);
            cellButtons.push(button);
        }
    }

    function isFree(i) {
        return Boolean(state && state.centreFree) && i === CENTRE;
    }

    // What the card shows for cell i: the server's mark, or the one tapped while it is on its way.
    function markOf(i) {
        if (isFree(i))
            return true;
        const pending = pendingMarks.get(i);
        if (pending)
            return pending[0];
        return Boolean(state && state.marks && state.marks[i]);
    }

    function renderCell(i) {
        const button = cellButtons[i];
        const text = state.cells && typeof state.cells[i] === 'string' ? state.cells[i] : '';
        const free = isFree(i);
        const marked = markOf(i);
        button.firstChild.textContent = text;
        button.classList.toggle('free', free);
        button.setAttribute('aria-pressed', marked ? 'true' : 'false');
        button.setAttribute('aria-label', format(free ? T.free : marked ? T.marked : T.notMarked, text));
        if (free)
            button.setAttribute('aria-disabled', 'true');
        else
            button.removeAttribute('aria-disabled');
        button.disabled = ended;
    }

    // Each cell's text at the largest of the card's type sizes at which it fits its cell, words
    // whole; a word too long even at the smallest breaks where it must. All cells move down a
    // step together, so the page is laid out once a step.
    function fitCells() {
        if (ui.gameView.hidden)
            return;
        let left = cellButtons.slice();
        for (const button of left) {
            for (let step = 1; step < FIT_STEPS; ++step)
                button.classList.remove('fit' + step);
            button.classList.remove('fitAny');
        }
        for (let step = 1; step <= FIT_STEPS && left.length; ++step) {
            left = left.filter((button) => !fits(button));
            for (const button of left)
                button.classList.add(step < FIT_STEPS ? 'fit' + step : 'fitAny');
        }
    }

    function fits(button) {
        const span = button.firstChild;
        const style = getComputedStyle(button);
        const room = button.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
        return span.scrollWidth <= span.clientWidth + 1 && span.offsetHeight <= room + 1;
    }

    let fitFrame = 0;
    function fitSoon() {
        if (fitFrame)
            return;
        fitFrame = requestAnimationFrame(() => {
            fitFrame = 0;
            fitCells();
        });
    }
    window.addEventListener('resize', fitSoon);
    window.addEventListener('orientationchange', fitSoon);

    function toggle(i) {
        if (!state || ended || isFree(i))
            return;
        const marked = !markOf(i);
        const pending = pendingMarks.get(i);
        pendingMarks.set(i, [marked, pending ? pending[1] + 1 : 1]);
        renderCell(i);
        markQueue = markQueue.then(() => sendMark(i, marked)).catch(() => {});
    }

    async function sendMark(i, marked) {
        let reply = await callForState('POST', 'mark', { cell: i + 1, marked: marked });
        if (reply.status === 429) {
            await new Promise((resolve) => setTimeout(resolve, 1000));
            reply = await callForState('POST', 'mark', { cell: i + 1, marked: marked });
        }
        const pending = pendingMarks.get(i);
        if (pending && --pending[1] === 0)
            pendingMarks.delete(i);
        if (reply.status === 200 && reply.body)
            applyState(reply.body);
        else if (reply.status === 403)
            lostPlace();
        else if (state)
            render(); // the server's mark, the pushed one or the one before a tap that failed
    }

    // ---- the game -----------------------------------------------------------------------------

    function applyState(next) {
        if (!next || typeof next !== 'object' || !Array.isArray(next.cells))
            return;
        state = next;
        if (next.ended)
            ended = true;
        render();
    }

    function render() {
        ui.joinView.hidden = true;
        const firstShow = ui.gameView.hidden;
        ui.gameView.hidden = false;

        const title = typeof state.title === 'string' ? state.title : '';
        ui.title.textContent = title;
        document.title = title || 'Bingo';

        const position = Number(state.position) || 0;
        ui.position.textContent = position > 0
            ? format(T.question, numberFormat.format(position), numberFormat.format(Number(state.total) || 0))
            : T.waiting;
        const patternName = Object.prototype.hasOwnProperty.call(T.patterns, state.pattern)
            ? T.patterns[state.pattern] : '';
        ui.pattern.textContent = patternName ? format(T.pattern, patternName) : '';
        ui.question.textContent = position > 0 && typeof state.question === 'string' ? state.question : '';

        for (let i = 0; i < CELLS; ++i)
            renderCell(i);
        ui.numberLine.textContent = typeof state.numberLine === 'string' && state.numberLine
            ? state.numberLine : format(T.numberLine, state.card, state.deck);

        renderAnswers();
        renderClaim();
        ui.endedNote.hidden = !ended;

        const cellTexts = JSON.stringify(state.cells);
        if (firstShow || cellTexts !== shownCells) {
            shownCells = cellTexts;
            fitCells();
        }
    }

    function renderAnswers() {
        const answers = Array.isArray(state.answers) ? state.answers : [];
        const items = [];
        for (let i = answers.length - 1; i >= 0; --i) { // the latest first
            const item = document.createElement('li');
            item.textContent = String(answers[i]);
            items.push(item);
        }
        ui.answers.replaceChildren(...items);
        ui.noAnswers.hidden = items.length > 0;
    }

    function renderClaim() {
        const claim = state.claim && typeof state.claim === 'object' ? state.claim : null;
        const waiting = Boolean(claim && !claim.accepted);
        ui.claimState.classList.toggle('won', Boolean(claim && claim.accepted && claim.bingo));
        ui.claimState.textContent = !claim ? ''
            : claim.accepted ? String(claim.text || '')
            : T.claimSent;
        ui.bingoButton.disabled = ended || waiting || claimSending;
    }

    ui.bingoButton.addEventListener('click', async () => {
        if (!state || ended || claimSending)
            return;
        claimSending = true;
        ui.bingoButton.disabled = true;
        const reply = await callForState('POST', 'claim', {});
        claimSending = false;
        if (reply.status === 200 && reply.body)
            applyState(reply.body);
        else if (reply.status === 403)
            lostPlace();
        else if (state)
            renderClaim();
    });

    function endGame() {
        ended = true;
        closeEvents();
        setConnection('');
        if (state)
            render();
    }

    // The server no longer knows the token (the host removed the player, or a new game night):
    // forget it and offer the join form again.
    function lostPlace() {
        const wasPlaying = Boolean(state);
        storeToken('');
        pendingMarks.clear();
        showJoin(wasPlaying ? T.removed : '');
    }

    // ---- staying connected --------------------------------------------------------------------

    function closeEvents() {
        if (events) {
            events.close();
            events = null;
        }
        clearTimeout(retryTimer);
        retryTimer = 0;
    }

    function openEvents() {
        if (events || ended || !token)
            return;
        const source = new EventSource(base + 'events?t=' + encodeURIComponent(token));
        events = source;
        source.onopen = () => {
            retryDelay = 1000;
            setConnection('');
            // Whatever changed while the stream was down.
            refresh();
        };
        source.onmessage = (event) => {
            let next = null;
            try {
                next = JSON.parse(event.data);
            } catch (e) {
                return;
            }
            ++pushes;
            lastPush = JSON.stringify(next);
            applyState(next);
        };
        source.addEventListener('ended', (event) => {
            try {
                applyState(JSON.parse(event.data));
            } catch (e) {
                // The end needs no state: the card shown stays.
            }
            endGame();
        });
        source.onerror = () => {
            if (ended || events !== source)
                return;
            setConnection(T.reconnecting);
            // The browser tries again by itself unless the server refused the stream; either way
            // the state tells a lost network from a player the host removed (403).
            if (source.readyState === EventSource.CLOSED) {
                events = null;
                retrySoon();
            } else {
                refresh();
            }
        };
    }

    function retrySoon() {
        clearTimeout(retryTimer);
        retryTimer = setTimeout(() => {
            retryTimer = 0;
            start();
        }, retryDelay);
        retryDelay = Math.min(retryDelay * 2, 15000);
    }

    async function refresh() {
        const reply = await callForState('GET', 'state');
        if (reply.status === 200) {
            applyState(reply.body);
            return true;
        }
        if (reply.status === 403) {
            lostPlace();
            return false;
        }
        if (!ended) {
            setConnection(T.reconnecting);
            if (!events)
                retrySoon();
        }
        return false;
    }

    async function start() {
        if (!token) {
            showJoin('');
            return;
        }
        if (await refresh())
            openEvents();
    }

    // Back from sleep or a lost network: connect again at once rather than at the next retry.
    function wake() {
        if (token && !ended && !events && document.visibilityState !== 'hidden') {
            retryDelay = 1000;
            start();
        }
    }
    window.addEventListener('online', wake);
    document.addEventListener('visibilitychange', wake);
    window.addEventListener('pageshow', (event) => {
        if (event.persisted)
            wake();
    });

    setStaticTexts();
    buildCard();
    start();
})();
