/*
 * Prints cheques on bank forms by turning one table row of positions into a layout and filling it
 * from a single cheque's values. ImprimeCheques drives the work: it finds the account's bank,
 * makes sure a layout exists, then runs one print job per cheque and has the server mark each
 * after its job has closed. The first job asks for the printer set-up, and later jobs of the same
 * call reuse that choice. Events are processed between the cheques of a list, so the list has to
 * stay open and keep its order until the call returns.
 */
#include "finance/cheques/ImpressaoDeCheque.h"

#include "finance/Instalacao.h"
#include "finance/cheques/RegrasDosCheques.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Diversos.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace cv::finance::cheques {

namespace lay = print::layout;

namespace {

const QString kFormatoDaData = QStringLiteral("dd/MM/yyyy");

// One layout: where each of the shared cells goes.
struct PosicoesDoCheque {
    // Bank codes of three characters that share this form, compared whole with the cut code.
    QStringList bancos;
    bool porvendil;
    // Each pair is line, then column, as cell takes them; 112 could not be a line on a page of 24.
    int valor[2], extenso1[2], extenso2[2], portador[2], cidade[2], dia[2], mes[2], ano[2];
    // True prints the whole year, false only the part of it that montaLayout cuts out, for forms
    // that have the century printed already.
    bool anoComQuatro;
    int bomPara[2];
    // The width the first line of words is filled to with "*". It pads and does not cut: 93
    // characters on the form with 90 still print as 93.
    int larguraDoExtenso;
};

const QList<PosicoesDoCheque> &posicoesDosBancos()
{
    static const QList<PosicoesDoCheque> p{
        {{QStringLiteral("001")}, false, {1, 86}, {3, 20}, {5, 5}, {7, 8}, {9, 60}, {9, 76}, {9, 87}, {9, 112}, false, {21, 90}, 95},
        {{QStringLiteral("041")}, false, {2, 99}, {4, 25}, {5, 15}, {8, 15}, {11, 60}, {11, 86}, {11, 100}, {11, 119}, false, {21, 100}, 95},
        {{QStringLiteral("008"), QStringLiteral("033")}, false, {1, 100}, {4, 35}, {6, 15}, {8, 20}, {10, 70}, {10, 90}, {10, 100}, {10, 123}, false,
         {20, 110}, 95},
        {{QStringLiteral("341"), QStringLiteral("422")}, false, {1, 89}, {4, 21}, {5, 6}, {7, 6}, {9, 57}, {9, 75}, {9, 86}, {9, 109}, true, {15, 84}, 90},
        {{QStringLiteral("341"), QStringLiteral("422")}, true, {1, 101}, {4, 33}, {7, 18}, {9, 18}, {12, 69}, {12, 91}, {12, 98}, {12, 119}, true,
         {20, 96}, 95},
        {{QStringLiteral("237")}, false, {1, 89}, {3, 11}, {6, 1}, {8, 1}, {11, 47}, {11, 73}, {11, 83}, {11, 110}, true, {15, 84}, 95},
        {{QStringLiteral("356")}, false, {1, 90}, {4, 20}, {7, 5}, {10, 9}, {12, 60}, {12, 80}, {12, 90}, {12, 113}, false, {18, 100}, 95},
    };
    return p;
}

// Looks for the exact pair of bank and installation first, then falls back to the common form.
// With porvendil set, 341 finds its own row, 001 falls back to the common one, and 237 gets null,
// as does any code not in the table.
const PosicoesDoCheque *posicoesDoBanco(const QString &banco, bool porvendil)
{
    for (const PosicoesDoCheque &p : posicoesDosBancos())
        if (p.bancos.contains(banco) && p.porvendil == porvendil)
            return &p;
    // the installation keeps the other banks' forms; only its "341"/"422" form differs
    if (porvendil && banco != QLatin1String("237"))
        for (const PosicoesDoCheque &p : posicoesDosBancos())
            if (p.bancos.contains(banco) && !p.porvendil)
                return &p;
    return nullptr;
}

// The one source of the page's size, pitch and printer: montaLayout builds on it and
// ajustesDoCheque copies from it, so a change here reaches the layout and the job together.
const lay::LayoutPage &paginaDoCheque()
{
    static const lay::LayoutPage p{.lines = 24, .columns = 123, .lpi = print::LinesPerInch::Oito, .pitch = print::Pitch::S17cpp,
                                   .printer = print::PrinterModel::Epson, .title = lay::lit(QStringLiteral("Cheque"))};
    return p;
}

// The cells every form prints, at the layout's places.
lay::TextLayout montaLayout(const PosicoesDoCheque &p)
{
    using namespace lay;
    const Text data = fld(QStringLiteral("Data"));
    const Text ano = p.anoComQuatro ? yearOf(data) : mid(3, 4, yearOf(data));
    return TextLayout{paginaDoCheque(),
                      {
                          cell(p.valor[0], p.valor[1], masked(QStringLiteral("###,##0.00"), num(QStringLiteral("Valor")))),
                          cell(p.extenso1[0], p.extenso1[1], fld(QStringLiteral("Extenso1"))),
                          cell(p.extenso2[0], p.extenso2[1], fld(QStringLiteral("Extenso2"))),
                          cell(p.portador[0], p.portador[1], fld(QStringLiteral("Portador"))).when(!blank(fld(QStringLiteral("Portador")))),
                          cell(p.cidade[0], p.cidade[1], fld(QStringLiteral("Cidade"))),
                          cell(p.dia[0], p.dia[1], dayOf(data)),
                          cell(p.mes[0], p.mes[1], monthNameOf(data)),
                          cell(p.ano[0], p.ano[1], ano),
                          cell(p.bomPara[0], p.bomPara[1], lit(QStringLiteral("BOM PARA ")) + fld(QStringLiteral("BomPara")))
                              .when(named(QStringLiteral("BomParaPosterior"))),
                      }};
}

QString textoDaLista(const data::ClientDataSet *l, int linha, const char *campo)
{
    // A list without the column gives an empty text instead of failing. The row index starts at 0.
    const data::Field *f = l->findField(QLatin1String(campo));
    return f ? l->valueAt(linha, f).toString().trimmed() : QString();
}

} // namespace

std::pair<QString, QString> linhasDoExtenso(const QString &palavras, int largura1)
{
    QString t = palavras;
    // Goes before the length test, so that filler already in the words does not count towards the
    // 95.
    t.remove(QLatin1Char('*'));
    t = t.trimmed();
    if (t.size() > 95)
        return {t.left(94), t.mid(94).leftJustified(95, QLatin1Char('*'))};
    return {t.leftJustified(largura1, QLatin1Char('*')), QString(95, QLatin1Char('*'))};
}

print::TextSettings ajustesDoCheque()
{
    print::TextSettings s;
    const lay::LayoutPage &p = paginaDoCheque();
    s.lines = p.lines.value;
    s.columns = p.columns.value;
    s.lpi = p.lpi.value;
    s.pitch = p.pitch.value;
    s.printer = p.printer.value;
    s.testPort = false;
    s.useSpooler = true;
    s.title = QStringLiteral("Cheque");
    s.preview.enabled = false;
    return s;
}

std::optional<lay::TextLayout> layoutDoCheque(const QString &banco, bool porvendil)
{
    // Trimming comes before the cut, or leading blanks would use up part of the three characters.
    const PosicoesDoCheque *p = posicoesDoBanco(banco.trimmed().left(3), porvendil);
    if (!p)
        return std::nullopt;
    return montaLayout(*p);
}

FonteDoCheque::FonteDoCheque(const ChequeImpresso &c, const QString &cidade, int largura1) : m_cheque(c), m_cidade(cidade.trimmed())
{
    // Worked out once here, because both lines come from the same split and text() may be asked
    // for them separately.
    std::tie(m_extenso1, m_extenso2) = linhasDoExtenso(shell::ValorPorExtenso(c.valor), largura1);
}

QString FonteDoCheque::text(const QString &field) const
{
    if (field == QLatin1String("Extenso1"))
        return m_extenso1;
    if (field == QLatin1String("Extenso2"))
        return m_extenso2;
    if (field == QLatin1String("Portador"))
        return m_cheque.portador.trimmed();
    if (field == QLatin1String("Cidade"))
        return m_cidade;
    // An invalid date gives an empty text, which isNull then reports as null.
    if (field == QLatin1String("Data"))
        return m_cheque.data.toString(kFormatoDaData);
    if (field == QLatin1String("BomPara"))
        return m_cheque.bomPara.toString(kFormatoDaData);
    return {};
}

double FonteDoCheque::number(const QString &field) const { return field == QLatin1String("Valor") ? m_cheque.valor : 0; }
// Valor is never null, so an amount of 0 is still a value; any other name counts as null when its
// text is empty, unknown names included.
bool FonteDoCheque::isNull(const QString &field) const { return text(field).isEmpty() && field != QLatin1String("Valor"); }

bool FonteDoCheque::predicate(const QString &name) const
{
    // Strictly later: a cheque good for its own date prints no "BOM PARA". Both dates are tested
    // for validity because an invalid one still compares, and a missing issue date would otherwise
    // pass as the earlier.
    if (name == QLatin1String("BomParaPosterior"))
        return m_cheque.bomPara.isValid() && m_cheque.data.isValid() && m_cheque.bomPara > m_cheque.data;
    // Unlike text() and number(), which answer an unknown name with an empty value, a wrong
    // predicate name fails loudly, since it would silently drop a cell.
    throw lay::LayoutError(("predicado desconhecido: " + name).toStdString());
}

bool ImprimeLayoutDoCheque(print::TextJob &job, const QString &banco, const ChequeImpresso &c, const shell::TConfig &config)
{
    const PosicoesDoCheque *p = posicoesDoBanco(banco.trimmed().left(3), instalacao::chequesDaPorvendil(config));
    if (!p)
        return false;
    const FonteDoCheque fonte(c, config.Cidade, p->larguraDoExtenso);
    lay::LayoutContext ctx{job, fonte, 1, QString(), -1};
    lay::renderItems(montaLayout(*p).items, ctx);
    return true;
}

ImpressaoDeCheque::ImpressaoDeCheque(remote::ConnectionBroker *faturamento) : m_faturamento(faturamento)
{
    // A public function, so it can be replaced, for example to print without a database. It holds
    // this object's address, so the object must not be copied or moved and the old one destroyed
    // while it is in use.
    bancoDaConta = [this](const QString &conta) -> QString {
        data::ClientDataSet b;
        b.setRemoteServer(m_faturamento);
        b.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        b.setCommandText(QStringLiteral("select banco from contabancaria where codigodaconta = :Conta"));
        b.setParam(QStringLiteral("Conta"), conta.trimmed());
        b.open();
        // An unknown account gives an empty code, which matches no layout, so ImprimeCheques stops
        // there.
        return b.isEmpty() ? QString() : b.field(0)->asString().trimmed().left(3);
    };
}

bool ImpressaoDeCheque::marca(const QString &conta, qint64 numero)
{
    QString motivo;
    // The server writes its reason for refusing into motivo through the reference argument; a
    // refusal without a reason is returned but not shown.
    const bool ok = m_faturamento->appServer()
                        .call(QStringLiteral("MarcaChequeImpresso"), {remote::Arg(conta.trimmed()), remote::Arg(numero), remote::Arg::ref(motivo)})
                        .toBool();
    if (!ok && !motivo.isEmpty())
        ui::showMessage(motivo);
    return ok;
}

int ImpressaoDeCheque::ImprimeCheques(const QString &portador, const QString &conta, data::ClientDataSet *lista, const QDate &bomPara,
                                      const QDate &data, qint64 numero, double valor)
{
    const shell::TConfig &config = shell::Config();
    const QString banco = bancoDaConta(conta);
    // Tested before any job is opened, so a bank without a form wastes no paper. The bank is taken
    // once from `conta` and serves the list's rows too, though each row is marked under its own
    // account; the rows should therefore belong to that bank.
    if (!layoutDoCheque(banco, instalacao::chequesDaPorvendil(config))) {
        ui::showMessage(QString::fromUtf8("Não há layout de cheque para o banco ") + banco);
        return 0;
    }
    int impressos = 0;
    // the set-up's choice (printer, or PDF file) holds for every job of the call
    print::TextSettings ajustes = ajustesDoCheque();
    // Counts the jobs that got past the set-up, printed or not, so a failed job's file name is not
    // used again.
    int trabalho = 0;
    // one job; true when it went out and the cheque was marked
    const auto imprimeUm = [&](const ChequeImpresso &c, bool comAjuste, bool *cancelado) {
        print::TextJob job(ajustes);
        job.open();
        if (comAjuste) {
            // Leaving the set-up abandons the job before anything is drawn and, through cancelado,
            // ends the whole list as well.
            if (!job.setup()) {
                job.abandon();
                *cancelado = true;
                return false;
            }
            ajustes = job.settings();
        } else if (!ajustes.pdfFile.isEmpty()) {
            // a PDF per cheque, so a later job never writes over an earlier one
            QString base = ajustes.pdfFile;
            if (base.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                base.chop(4);
            // If the set-up chose cheques.pdf, the first job writes that name, the second
            // cheques-2.pdf and the third cheques-3.pdf.
            job.settings().pdfFile = base + QLatin1Char('-') + QString::number(trabalho + 1) + QStringLiteral(".pdf");
        }
        ++trabalho;
        ImprimeLayoutDoCheque(job, banco, c, config);
        // Closing comes before marking; the other way round, a cheque that never printed could end
        // up as printed.
        if (job.closeAndTell() == print::TextJob::Outcome::NotPrinted)
            return false;
        // When the mark is refused the paper is already out, but the cheque is not counted and its
        // row in the list keeps its state.
        if (!marca(c.conta, c.numero))
            return false;
        ++impressos;
        return true;
    };
    bool cancelado = false;
    if (!lista) {
        // The struct wants the issue date before the good-for date, the reverse of this method's
        // parameters. Both are QDate, so a swap would compile unnoticed.
        imprimeUm({valor, portador, conta, numero, data, bomPara}, true, &cancelado);
        return impressos;
    }
    const data::Field *marcaDaLinha = lista->findField(QStringLiteral("Selecionado"));
    if (!lista->active() || !marcaDaLinha)
        return 0;
    bool primeiro = true;
    for (int i = 0; i < lista->recordCount() && !cancelado; ++i) {
        if (!lista->valueAt(i, marcaDaLinha).toBool())
            continue;
        // No wait before the first job, and none at all with a pause of 0. The loop handles events
        // while waiting, so the screen keeps responding.
        if (!primeiro && pausaEntreChequesMs > 0) {
            QDeadlineTimer espera(pausaEntreChequesMs);
            while (!espera.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        const ChequeImpresso c{lista->valueAt(i, lista->fieldByName(QStringLiteral("Valor"))).toDouble(), textoDaLista(lista, i, "Portador"),
                               textoDaLista(lista, i, "CodigoDaConta"), lista->valueAt(i, lista->fieldByName(QStringLiteral("Cheque"))).toLongLong(),
                               lista->valueAt(i, lista->fieldByName(QStringLiteral("DataDeLancamento"))).toDate(),
                               lista->valueAt(i, lista->fieldByName(QStringLiteral("BomPara"))).toDate()};
        // Only the first selected row opens the set-up. A row that fails for another reason than
        // cancelling does not stop the ones after it.
        const bool ok = imprimeUm(c, primeiro, &cancelado);
        primeiro = false;
        if (ok) {
            // Record numbers start at 1 while the loop's index starts at 0.
            lista->setRecNo(i + 1);
            lista->edit();
            lista->fieldByName(QStringLiteral("Situacao"))->setAsString(QLatin1String(situacao::Impresso));
            lista->post();
            // The server has stored the state already, so the local change is taken out of the log
            // and a later applyUpdates does not send it again.
            lista->mergeChangeLog();
        }
        QCoreApplication::processEvents();
    }
    return impressos;
}

} // namespace cv::finance::cheques
