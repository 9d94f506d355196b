/*
 * Compares the freight amounts in a shipper's text file with the carrier's own bills and reports
 * the differences. leLinha turns a text line into a number and an amount, and acumula adds that
 * amount to the in-memory list, one row per branch and bill. A hash beside the list holds the
 * company of each row, so the two must be changed together. totaliza prunes the list and fixes the
 * invoice total, which later changes to the list mark as out of date. imprimeRelatorio works apart
 * from the list, on rows already prepared by the caller.
 */
#include "billing/DivergenciaDeFrete.h"

#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/text/NumberFormat.h"
#include "shell/DadoDaInstalacao.h"
#include "shell/Formatacao.h"

#include <algorithm>
#include <QObject>

namespace cv::billing::divergencia {

using data::ClientDataSet;
using data::FieldType;

namespace {

const data::Field *campoDaDivergencia(const ClientDataSet *ds, const char *nome) { return ds->fieldByName(QLatin1String(nome)); }
QString textoDaDivergencia(const ClientDataSet *ds, const char *nome) { return campoDaDivergencia(ds, nome)->asString().trimmed(); }
double valorDaDivergencia(const ClientDataSet *ds, const char *nome) { return campoDaDivergencia(ds, nome)->asFloat(); }
void poeNaDivergencia(ClientDataSet *ds, const char *nome, const QVariant &v) { ds->fieldByName(QLatin1String(nome))->setValue(v); }

// Splits at ";" and drops blank pieces, then keeps ten characters, the length of a root with its
// points. For example "11.222.333/0001; ;44.555.666" gives "11.222.333" and "44.555.666".
QStringList raizesDe(const QString &texto)
{
    QStringList r;
    for (const QString &s : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            r << s.trimmed().left(10);
    return r;
}

// Values of SerieDaFatura that make totaliza take a row off the list as invoiced or cancelled.
constexpr auto kSeriesFaturadas = {"CNH", "CAN", "COR", "FAT", "CCM"};

} // namespace

// Writes to saida only when it answers Lida; on the other two answers the caller's structure keeps
// its old contents. For example, "123456-7" padded to 15 columns and followed by "1.234,56" gives
// bill "00123456" and 1234.56.
Leitura leLinha(const QString &linha, LinhaDoArquivo &saida)
{
    // Trimmed before the cut, so leading blanks in the column do not use up the six digits. What
    // follows them, such as "-7", is dropped.
    const QString numero = linha.left(15).trimmed().left(6);
    if (numero.size() < 6)
        return Leitura::Ignorada;
    for (QChar c : numero)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return Leitura::Ignorada;
    QString valor = linha.mid(15, 15).trimmed();
    valor.remove(QLatin1Char('.'));
    const qsizetype virgula = valor.indexOf(QLatin1Char(','));
    const QString inteiros = virgula < 0 ? valor : valor.left(virgula);
    // Pads or cuts the decimals to exactly two digits so that joining them to the whole part gives
    // cents: "12,5" becomes "12" and "50", or 1250 cents, and "12,567" becomes 1256. Extra
    // decimals are cut, not rounded. Without a comma the decimals are "00".
    const QString decimais = (virgula < 0 ? QString() : valor.mid(virgula + 1).left(2)).leftJustified(2, QLatin1Char('0'));
    const QString digitos = inteiros + decimais;
    bool ok = false;
    const qlonglong centavos = digitos.toLongLong(&ok);
    // a sign or blank inside would read as a number elsewhere: only digits are an amount
    for (QChar c : digitos)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            ok = false;
    if (!ok)
        return Leitura::ValorInvalido;
    saida.conhecimento = shell::IncrementaComZeros(numero, 0, 8);
    // The amount stays an integer number of cents until this single division, so no rounding error
    // builds up while it is parsed.
    saida.valor = double(centavos) / 100.0;
    return Leitura::Lida;
}

QString pastaDasDivergencias() { return os::installSubFolder(QStringLiteral("Divergencias")); }

RaizesDoGrupo raizesDoGrupo()
{
    return {raizesDe(shell::dadoDaInstalacao(shell::chave::RaizesDoCnpjDoGrupo)),
            raizesDe(shell::dadoDaInstalacao(shell::chave::RaizesDaFaturaDoGrupo))};
}

// The fields exist only after createDataSet, which builds them from fieldDefs. So the columns are
// declared first and the display formats are set last. m_dono is the parent of the data set, since
// this class is no QObject itself.
ListaDeDivergencias::ListaDeDivergencias() : m_dono(new QObject)
{
    ClientDataSet_CTRCaFaturar = new ClientDataSet(m_dono);
    ClientDataSet_CTRCaFaturar->setObjectName(QStringLiteral("ClientDataSet_CTRCaFaturar"));
    struct Coluna {
        const char *nome;
        FieldType tipo;
        int tamanho;
    };
    static const Coluna colunas[] = {{"FilialLancamento", FieldType::FixedChar, 2}, {"Controle", FieldType::FixedChar, 12},
                                     {"Conhecimento", FieldType::String, 12},      {"FreteTotal", FieldType::Currency, 0},
                                     {"Frete_SUR", FieldType::Currency, 0},       {"Diferenca", FieldType::Currency, 0},
                                     {"CnpjResponsavelPeloFrete", FieldType::String, 20}, {"Vezes", FieldType::Float, 0},
                                     {"SerieDaFatura", FieldType::String, 3},     {"Fatura", FieldType::String, 8}};
    for (const Coluna &c : colunas)
        ClientDataSet_CTRCaFaturar->fieldDefs() << data::FieldDef{QLatin1String(c.nome), c.tipo, c.tamanho};
    ClientDataSet_CTRCaFaturar->createDataSet();
    for (const char *n : {"FreteTotal", "Frete_SUR", "Diferenca"})
        ClientDataSet_CTRCaFaturar->fieldByName(QLatin1String(n))->setDisplayFormat(QStringLiteral("###,###,##0.00"));
    ClientDataSet_CTRCaFaturar->fieldByName(QStringLiteral("Vezes"))->setDisplayFormat(QStringLiteral("0"));
}

// Deleting the parent also deletes the data set, so pointers to ClientDataSet_CTRCaFaturar must
// not outlive this object.
ListaDeDivergencias::~ListaDeDivergencias() { delete m_dono; }

// Clears the company hash along with the rows; an entry left behind would answer for a bill no
// longer listed.
void ListaDeDivergencias::esvazia()
{
    ClientDataSet_CTRCaFaturar->emptyDataSet();
    m_empresas.clear();
    m_totalizada = false;
    m_totalDaFatura = 0;
}

// Works on the current row, so the caller must have located it first. With FreteTotal 100.00 and
// Frete_SUR 60.00, a further 45.00 gives Frete_SUR 105.00, Diferenca -5.00 and one more in Vezes.
// The difference is taken again from the two amounts instead of being adjusted, so it cannot drift
// from them.
void ListaDeDivergencias::soma(double valor)
{
    ClientDataSet *l = ClientDataSet_CTRCaFaturar;
    l->edit();
    const double sur = text::roundMoney(valorDaDivergencia(l, "Frete_SUR") + valor);
    poeNaDivergencia(l, "Frete_SUR", sur);
    poeNaDivergencia(l, "Diferenca", text::roundMoney(valorDaDivergencia(l, "FreteTotal") - sur));
    poeNaDivergencia(l, "Vezes", valorDaDivergencia(l, "Vezes") + 1);
    l->post();
}

void ListaDeDivergencias::acumula(const LinhaDoArquivo &linha, const QList<ConhecimentoDoGrupo> &achados)
{
    ClientDataSet *l = ClientDataSet_CTRCaFaturar;
    // Cleared before anything is looked at, so even a line that changes no row makes a new
    // totaliza necessary.
    m_totalizada = false;
    // With no bill found, the amount still goes to a row already listed under that number, if
    // there is one. Otherwise the line leaves no trace in the list.
    if (achados.isEmpty()) {
        if (l->locate(QStringLiteral("Conhecimento"), linha.conhecimento))
            soma(linha.valor);
        return;
    }
    // The whole amount goes to each bill found, not a share of it: a number held by two branches
    // gives two rows with the same Frete_SUR.
    for (const ConhecimentoDoGrupo &k : achados) {
        if (l->locate(QStringLiteral("FilialLancamento;Conhecimento"), QVariantList{k.filialLancamento, k.conhecimento})) {
            soma(linha.valor);
            continue;
        }
        // Tested after the search in the list, so it only stops a new row from being added.
        if (k.serieDaFatura.trimmed() == QLatin1String("CCM"))
            continue;
        l->append();
        poeNaDivergencia(l, "FilialLancamento", k.filialLancamento);
        poeNaDivergencia(l, "Controle", k.controle);
        poeNaDivergencia(l, "Conhecimento", k.conhecimento);
        poeNaDivergencia(l, "CnpjResponsavelPeloFrete", k.cnpj);
        poeNaDivergencia(l, "SerieDaFatura", k.serieDaFatura);
        poeNaDivergencia(l, "Fatura", k.fatura);
        poeNaDivergencia(l, "FreteTotal", k.freteTotal);
        poeNaDivergencia(l, "Frete_SUR", linha.valor);
        poeNaDivergencia(l, "Diferenca", text::roundMoney(k.freteTotal - linha.valor));
        poeNaDivergencia(l, "Vezes", 1);
        l->post();
        // The key uses trimmed parts because removeAtual and empresaUnica build it from trimmed
        // field text; a padded key would not be found again.
        m_empresas.insert(k.filialLancamento.trimmed() + k.controle.trimmed(), k.empresa.trimmed());
    }
}

// Reads by row index, so the current row does not move and a grid on the list is not disturbed.
// Sums first and rounds once at the end.
Totais ListaDeDivergencias::totais() const
{
    const ClientDataSet *l = ClientDataSet_CTRCaFaturar;
    const data::Field *ft = campoDaDivergencia(l, "FreteTotal"), *fs = campoDaDivergencia(l, "Frete_SUR"),
                      *di = campoDaDivergencia(l, "Diferenca");
    Totais t;
    for (int i = 0; i < l->recordCount(); ++i) {
        t.freteTotal += l->valueAt(i, ft).toDouble();
        t.freteSur += l->valueAt(i, fs).toDouble();
        t.diferenca += l->valueAt(i, di).toDouble();
    }
    return {text::roundMoney(t.freteTotal), text::roundMoney(t.freteSur), text::roundMoney(t.diferenca)};
}

void ListaDeDivergencias::removeAtual()
{
    if (ClientDataSet_CTRCaFaturar->isEmpty())
        return;
    // The hash entry goes first because its key is read from the current row, which is another one
    // after the removal.
    m_empresas.remove(textoDaDivergencia(ClientDataSet_CTRCaFaturar, "FilialLancamento")
                      + textoDaDivergencia(ClientDataSet_CTRCaFaturar, "Controle"));
    ClientDataSet_CTRCaFaturar->remove();
    m_totalizada = false;
}

// Makes two passes, first by CNPJ root and then by invoice series. A row that fails both tests is
// announced once, with the reason of the first pass.
Totais ListaDeDivergencias::totaliza(const QStringList &raizesDaFatura, const std::function<void(const QString &)> &avisa)
{
    ClientDataSet *l = ClientDataSet_CTRCaFaturar;
    // next() is called only for a row that stays. After a removal the cursor already stands on
    // another row, and moving on would skip it. The message is built before the removal because it
    // reads the bill number from the row.
    const auto passa = [&](const std::function<bool()> &sai, const char *motivo) {
        l->first();
        while (!l->eof()) {
            if (!sai()) {
                l->next();
                continue;
            }
            avisa(QStringLiteral("O conhecimento ") + textoDaDivergencia(l, "Conhecimento") + QString::fromUtf8(motivo));
            removeAtual();
        }
    };
    // The root is the first ten characters of the formatted CNPJ, matched exactly. An empty root
    // list matches nothing, so this pass then removes every row.
    passa([&] { return !raizesDaFatura.contains(textoDaDivergencia(l, "CnpjResponsavelPeloFrete").left(10)); },
          " foi retirado da lista porque não pertence a SUR!");
    passa(
        [&] {
            const QString serie = textoDaDivergencia(l, "SerieDaFatura");
            for (const char *s : kSeriesFaturadas)
                if (serie == QLatin1String(s))
                    return true;
            return false;
        },
        " foi retirado da lista porque esta Faturado ou Cancelado !");
    l->first();
    const Totais t = totais();
    // Both members are set after the passes, because removeAtual clears m_totalizada each time it
    // takes a row out.
    m_totalDaFatura = t.freteTotal;
    m_totalizada = true;
    return t;
}

// Also answers empty when a row has no company recorded in the hash, so a caller cannot take a
// partial match for a single company.
QString ListaDeDivergencias::empresaUnica() const
{
    const ClientDataSet *l = ClientDataSet_CTRCaFaturar;
    const data::Field *fl = campoDaDivergencia(l, "FilialLancamento"), *ct = campoDaDivergencia(l, "Controle");
    QString empresa;
    for (int i = 0; i < l->recordCount(); ++i) {
        const QString dela = m_empresas.value(l->valueAt(i, fl).toString().trimmed() + l->valueAt(i, ct).toString().trimmed());
        if (dela.isEmpty() || (!empresa.isEmpty() && dela != empresa))
            return {};
        empresa = dela;
    }
    return empresa;
}

namespace {

constexpr int kUltimaLinha = 65;

QString dinheiroDoRelatorio(double v) { return text::formatFloat(u"###,###,##0.00", v); }

// Right-aligned to end just before `coluna`; a text longer than the room before it starts at the
// first column instead of off the form (the bill number at 6, "Conhec." at 5).
void aDireita(print::TextJob &job, int linha, int coluna, const QString &texto)
{
    job.print(linha, std::max(1, coluna - int(texto.size())), texto);
}

void cabecalhoDoRelatorio(print::TextJob &job, const QDate &data, int pagina)
{
    const QString tracos(80, QLatin1Char('-'));
    job.print(1, 1, data.toString(QStringLiteral("dd/MM/yyyy")));
    // centred on the page: on column 50 (the Part's) its end lay under "Pagina:"
    job.printCentered(1, 40, QStringLiteral("Relatorio de Conhecimentos com Divergencia (v.2)"));
    aDireita(job, 1, 80, QStringLiteral("Pagina: ") + QString::number(pagina));
    job.print(3, 1, tracos);
    const std::pair<int, const char *> titulos[] = {{5, "Conhec."}, {16, "NF"},      {25, "Frt Fdr"}, {40, "Frete SUR"},
                                                    {55, "Diferença"}, {70, "Fatura"}, {80, "Qde"}};
    for (const auto &[coluna, titulo] : titulos)
        aDireita(job, 4, coluna, QString::fromUtf8(titulo));
    job.print(5, 1, tracos);
}

} // namespace

Totais imprimeRelatorio(print::TextJob &job, const QDate &data, const QList<LinhaDoRelatorio> &linhas)
{
    Totais t;
    int pagina = 1, linha = 6;
    cabecalhoDoRelatorio(job, data, pagina);
    const auto novaPagina = [&] {
        job.newPage();
        cabecalhoDoRelatorio(job, data, ++pagina);
        linha = 6;
    };
    QString ultima;
    for (const LinhaDoRelatorio &r : linhas) {
        // Counts a bill once when several rows with the same key follow one another; equal keys
        // must be adjacent for this. It comes before the small-difference test, so rows left off
        // the paper are still in the totals.
        if (r.chave != ultima) {
            ultima = r.chave;
            t.freteTotal += r.freteTotal;
            t.freteSur += r.freteSur;
            t.diferenca += r.diferenca;
        }
        // Rounds to whole units with halves going to the even one: 0.50 gives 0 and is not
        // printed, while 0.51 gives 1 and is. Negative differences follow the same rule.
        if (text::roundHalfEven(r.diferenca, 0) == 0)
            continue;
        qsizetype nota = 0;
        do {
            if (linha > kUltimaLinha)
                novaPagina();
            const auto direita = [&](int coluna, const QString &texto) { aDireita(job, linha, coluna, texto); };
            direita(6, r.conhecimento);
            direita(25, dinheiroDoRelatorio(r.freteTotal));
            direita(40, dinheiroDoRelatorio(r.freteSur));
            direita(55, dinheiroDoRelatorio(r.diferenca));
            direita(70, r.fatura);
            direita(80, QString::number(r.vezes));
            // the notes one per line from the bill's own line; a bill without notes takes one. They
            // end before column 17, between the bill number and the freight: at 23 (the Part's
            // column) a note of eight digits lay over the freight of the same line
            do {
                if (nota < r.notas.size())
                    direita(17, r.notas[nota]);
                ++nota;
                ++linha;
            } while (nota < r.notas.size() && linha <= kUltimaLinha);
        } while (nota < r.notas.size());
    }
    t = {text::roundMoney(t.freteTotal), text::roundMoney(t.freteSur), text::roundMoney(t.diferenca)};
    // the closing rule and its totals stay together on a page
    if (linha + 1 > 66)
        novaPagina();
    // At this point linha is at most 65, so the rule and the totals under it fit on the 66-line
    // page.
    job.print(linha, 1, QString(80, QLatin1Char('-')));
    aDireita(job, linha + 1, 25, dinheiroDoRelatorio(t.freteTotal));
    aDireita(job, linha + 1, 40, dinheiroDoRelatorio(t.freteSur));
    aDireita(job, linha + 1, 55, dinheiroDoRelatorio(t.diferenca));
    return t;
}

} // namespace cv::billing::divergencia
