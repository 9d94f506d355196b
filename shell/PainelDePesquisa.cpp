/*
 * Builds the search criteria of a screen and turns what the user entered into statement
 * parameters. A screen either calls the part makers itself or lets montaLinha run them from a
 * declaration, then fills the branch list with carregaFiliais and reads parametros when it
 * searches. The public pointers stay null for parts that were not made, and filialEscolhida and
 * parametros use that to leave them out. Branch entries carry their code before the first "-",
 * which is how the code is read back.
 */
#include "shell/PainelDePesquisa.h"
#include "platform/ui/DateEdit.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Formatacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace cv::shell {

QDateTime inicioDoDia(const QDate &dia) { return QDateTime(dia, QTime(0, 0)); }

QDateTime fimDoDia(const QDate &dia) { return QDateTime(dia, QTime(23, 59, 59, 999)); }

// Using one date for both ends covers that whole day, 00:00 to 23:59:59.999. The DateTime type is
// given explicitly so the time part belongs to the parameter.
data::Params parametrosDoPeriodo(const QDate &inicio, const QDate &fim, const QString &nomeDoInicio, const QString &nomeDoFim)
{
    return {{nomeDoInicio, inicioDoDia(inicio), data::FieldType::DateTime}, {nomeDoFim, fimDoDia(fim), data::FieldType::DateTime}};
}

// "3 " and "SPO" give "3-SPO". The code itself must not contain "-", because preencheFiliais and
// filialEscolhida cut at the first one.
QString entradaDaFilial(const QString &filial, const QString &sigla) { return filial.trimmed() + u'-' + sigla.trimmed(); }

bool veTodasAsFiliais(const QString &login, const QString &nivel)
{
    const QString l = login.trimmed();
    if (l == QLatin1String("ADMINISTRADOR") || l == QLatin1String("MASTER"))
        return true;
    // The flag tells a real number from the 0 that toInt returns on failure: "3" passes, while
    // "2", "A" and an empty level do not. The login comparison above is case-sensitive.
    bool numero = false;
    const int n = nivel.trimmed().toInt(&numero);
    return numero && n >= 3;
}

QString numeroDaPesquisa(const QString &texto, int digitos)
{
    const QString n = texto.trimmed();
    // Adding 0 keeps the value and uses just the padding: "42" with 6 digits becomes "000042". An
    // empty text returns before the conversion that could throw.
    return n.isEmpty() ? n : IncrementaComZeros(n, 0, digitos);
}

PainelDePesquisa::PainelDePesquisa(QWidget *tela) : QObject(tela), m_tela(tela) {}

QComboBox *PainelDePesquisa::criaFiliais(const char *nome)
{
    filial = new QComboBox(m_tela);
    filial->setObjectName(QLatin1String(nome));
    return filial;
}

QDateEdit *PainelDePesquisa::criaData(const char *nome, QWidget *pai)
{
    auto *d = new cv::ui::DateEdit(pai ? pai : m_tela);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(QDate::currentDate());
    return d;
}

// Both dates are children of the panel, so hiding or disabling it takes them along. It sets
// `periodo`, `inicio` and `fim` together; parametros checks the first and then uses the other two.
QWidget *PainelDePesquisa::criaPeriodo(const char *nome, const char *inicial, const char *final, const QString &ate)
{
    periodo = new QWidget(m_tela);
    periodo->setObjectName(QLatin1String(nome));
    auto *h = new QHBoxLayout(periodo);
    h->setContentsMargins(0, 0, 0, 0);
    inicio = criaData(inicial, periodo);
    fim = criaData(final, periodo);
    h->addWidget(inicio);
    if (!ate.isEmpty())
        h->addWidget(new QLabel(ate, periodo));
    h->addWidget(fim);
    return periodo;
}

QLineEdit *PainelDePesquisa::criaNumero(const char *nome, int digitos)
{
    numero = new QLineEdit(m_tela);
    numero->setObjectName(QLatin1String(nome));
    // Kept because numeroSaiu and parametros must pad to the same width.
    m_digitos = digitos;
    return numero;
}

void PainelDePesquisa::ligaSaidaDoNumero(QList<QWidget *> exceto)
{
    ui::onFieldExit(numero, [this] { numeroSaiu(); }, std::move(exceto));
}

QPushButton *PainelDePesquisa::criaBotao(const char *nome, const QString &texto, const QKeySequence &tecla,
                                         std::function<void()> acao)
{
    auto *b = new QPushButton(texto, m_tela);
    b->setObjectName(QLatin1String(nome));
    // Without an action the button is left unconnected, so a screen can attach its own handler to
    // it.
    if (acao)
        connect(b, &QPushButton::clicked, this, [acao = std::move(acao)] { acao(); });
    if (!tecla.isEmpty()) {
        auto *atalho = new QShortcut(tecla, m_tela);
        // The key answers while the focus is inside this screen, so another open screen can use
        // the same key without an ambiguous shortcut.
        atalho->setContext(Qt::WidgetWithChildrenShortcut);
        // click() already ignores a disabled button but not a hidden one, hence the visibility
        // test. With the button as context, the connection ends when the button is destroyed.
        connect(atalho, &QShortcut::activated, b, [b] {
            if (b->isEnabled() && b->isVisible())
                b->click();
        });
    }
    return b;
}

QHBoxLayout *PainelDePesquisa::montaLinha(const DeclaracaoDaPesquisa &d, std::function<void()> aoPesquisar,
                                          std::function<void()> aoImprimir)
{
    // Has no parent yet: the caller must add it to a layout. The parts are created in display
    // order, which also gives the default tab order.
    auto *linha = new QHBoxLayout;
    const auto rotulo = [&](const QString &texto) {
        if (!texto.isEmpty())
            linha->addWidget(new QLabel(texto, m_tela));
    };
    if (d.filial) {
        rotulo(d.rotuloDaFilial);
        linha->addWidget(criaFiliais(d.filial));
        // Stores the rule and nothing more; the list stays empty until carregaFiliais or
        // preencheFiliais runs.
        regraDasFiliais(d.todasAsFiliais, d.filialDaSessao, d.porDireito);
    }
    if (d.periodo) {
        rotulo(d.rotuloDoPeriodo);
        linha->addWidget(criaPeriodo(d.periodo, d.dataInicial, d.dataFinal, d.ate));
    }
    if (d.numero) {
        rotulo(d.rotuloDoNumero);
        linha->addWidget(criaNumero(d.numero, d.digitos));
        ligaSaidaDoNumero();
    }
    linha->addStretch(1);
    if (d.pesquisar) {
        pesquisar = criaBotao(d.pesquisar, d.textoDoPesquisar, d.teclaDoPesquisar, std::move(aoPesquisar));
        linha->addWidget(pesquisar);
    }
    if (d.imprimir) {
        imprimir = criaBotao(d.imprimir, d.textoDoImprimir, d.teclaDoImprimir, std::move(aoImprimir));
        linha->addWidget(imprimir);
    }
    return linha;
}

void PainelDePesquisa::regraDasFiliais(const QString &todas, bool filialDaSessao, bool porDireito)
{
    m_todas = todas;
    m_filialDaSessao = filialDaSessao;
    m_porDireito = porDireito;
}

// The branch combo must exist first, since preencheFiliais writes to it unchecked. Entries keep
// the order of the statement's rows.
void PainelDePesquisa::carregaFiliais(data::ClientDataSet *ds, const QString &sql, const data::Params &params)
{
    ds->close();
    ds->setCommandText(sql);
    ds->params() = params;
    ds->open();
    QStringList entradas;
    for (ds->first(); !ds->eof(); ds->next())
        entradas.append(entradaDaFilial(ds->fieldByName(QStringLiteral("Filial"))->asString(),
                                        ds->fieldByName(QStringLiteral("Sigla"))->asString()));
    ds->close();
    preencheFiliais(entradas);
}

void PainelDePesquisa::preencheFiliais(const QStringList &entradas)
{
    const TConfig &c = Config();
    const QString propria = c.Filial.trimmed();
    // With `porDireito` off the full list goes to whoever is logged in; with it on, login and
    // level decide. The same flag governs the "all" entry and the filter below.
    const bool todas = !m_porDireito || veTodasAsFiliais(c.Login, c.Nivel);
    filial->clear();
    if (todas && !m_todas.isEmpty())
        filial->addItem(m_todas);
    // Codes are compared as text, so a session branch "3" matches "3-SPO" but not "03-SPO".
    for (const QString &e : entradas)
        if (todas || e.section(u'-', 0, 0) == propria)
            filial->addItem(e);
    // The first entry is the fallback when the session's branch is not wanted or not found. An
    // empty list gets -1, no selection.
    int escolhida = 0;
    if (m_filialDaSessao)
        for (int i = 0; i < filial->count(); ++i)
            if (filial->itemText(i).section(u'-', 0, 0) == propria) {
                escolhida = i;
                break;
            }
    filial->setCurrentIndex(filial->count() ? escolhida : -1);
}

QString PainelDePesquisa::filialEscolhida() const
{
    if (!filial || filial->currentIndex() < 0 || (!m_todas.isEmpty() && filial->currentText() == m_todas))
        return {};
    return filial->currentText().section(u'-', 0, 0);
}

bool PainelDePesquisa::numeroSaiu()
{
    try {
        // If the conversion throws, setText is not reached and the user's text stays in the field
        // to be corrected.
        numero->setText(numeroDaPesquisa(numero->text(), m_digitos));
    } catch (const ErroDeConversao &) {
        ui::showMessage(QString::fromUtf8(ApenasNumeros));
        numero->setFocus();
        return false;
    }
    return true;
}

data::Params PainelDePesquisa::parametros(const QString &nomeDaFilial, const QString &nomeDoInicio, const QString &nomeDoFim,
                                          const QString &nomeDoNumero) const
{
    data::Params p;
    if (filial && !nomeDaFilial.isEmpty()) {
        const QString f = filialEscolhida();
        // "%" is the SQL wildcard, so a statement has to compare the branch with LIKE for "all" to
        // match.
        p.append({nomeDaFilial, f.isEmpty() ? QStringLiteral("%") : f});
    }
    if (periodo)
        p += parametrosDoPeriodo(inicio->date(), fim->date(), nomeDoInicio, nomeDoFim);
    // Padded again here because a shortcut can start the search without the focus leaving the
    // field. A text that is not a number makes this throw ErroDeConversao to the caller.
    if (numero && !nomeDoNumero.isEmpty())
        p.append({nomeDoNumero, numeroDaPesquisa(numero->text(), m_digitos)});
    return p;
}

} // namespace cv::shell
