/*
 * Prints the bills sent from one branch to another over a period, grouped by day or as a flat
 * list, with or without detail lines. The form gathers its controls into an EscolhasPorFilial,
 * fetches the rows through m_fonte and hands both to a free printing function that knows nothing
 * of the widgets. Cancelled rows are zeroed between the fetch and the print, because the printer
 * sums whatever figures it finds. Remote errors raised during the fetch or the print end in a
 * message box.
 */
#include "reports/conhecimentos/ConhecimentosEmitidosFilial.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/Pagina.h"
#include "reports/Instalacao.h"
#include "reports/SomasDosConhecimentos.h"
#include "reports/server/RelatoriosGerenciais.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Privilegio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>

namespace cv::reports {

namespace {

// Detail lines may run down to 63. A subtotal block is two lines tall and may start no lower than
// 61, so it ends by 62.
constexpr int UltimaLinhaPorFilial = 63, UltimoInicioDeBloco = 61;

} // namespace

print::TextSettings folhaDosEmitidosPorFilial() { return folhaGerencial(print::Pitch::S17cpp, 133, QString::fromUtf8("Relatório de Conhecimentos Emitidos")); }

// Works on the rows in place, so the later sums and detail lines see the zeros. The status text is
// left alone because linhaDoConhecimento reads it again to print CANCELADO in the invoice column.
void zeraCancelados(data::DataPacket &linhas)
{
    const int iSituacao = linhas.indexOf(QLatin1String("SituacaoDaImpressaoDoCtrc"));
    for (data::Row &r : linhas.rows)
        if (r.value(iSituacao).toString().trimmed() == QLatin1String("CANCELADO"))
            for (const char *campo : {"Volumes", "Peso", "ValorDaNota", "FreteTotal"})
                if (const int i = linhas.indexOf(QLatin1String(campo)); i >= 0)
                    r[i] = 0;
}

// Needs an opened job, an e.tipo that indexes TiposDosEmitidosPorFilial and, for type 0, rows
// already ordered by emission date, because a day is closed as soon as the date changes. With no
// rows it still prints one heading and a grand total of zeros.
void imprimeEmitidosPorFilial(print::TextJob &job, const data::DataPacket &linhas, const QString &razaoSocial,
                              const EscolhasPorFilial &e, const std::function<QDateTime()> &dataHora, const std::function<void()> &passo)
{
    const auto i = [&](const char *n) { return linhas.indexOf(QLatin1String(n)); };
    // Columns are looked up once here instead of for each row. Where num and txt read them, a
    // missing column counts as zero or empty text.
    const int iEmissao = i("DataDeEmissao"), iRemetente = i("Remetente"), iDestinatario = i("Destinatario"), iNumero = i("Conhecimento"),
              iVolumes = i("Volumes"), iPeso = i("Peso"), iCubado = i("PesoCubado"), iValor = i("ValorDaNota"), iFrete = i("FreteTotal"),
              iCifFob = i("CifFob"), iFatura = i("Fatura"), iSituacao = i("SituacaoDaImpressaoDoCtrc");
    const auto num = [](const data::Row &r, int k) { return k < 0 ? 0.0 : r.value(k).toDouble(); };
    const auto txt = [](const data::Row &r, int k) { return k < 0 ? QString() : r.value(k).toString(); };
    const bool porData = e.tipo == 0;
    const QString regua(133, u'-');
    int pagina = 0;
    const auto cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, razaoSocial.left(34));
        centraNaColuna(job, 1, 67, QStringLiteral("RELATORIO DE CONHECIMENTOS EMITIDOS NA FILIAL ") + e.origem + QStringLiteral(" COM DESTINO ") + e.destino);
        job.printRight(1, 133, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        job.print(3, 1, QStringLiteral("IMPRESSO EM "));
        job.print(3, 13, text::dateTimeToStr(dataHora()));
        centraNaColuna(job, 3, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(e.inicio) + QStringLiteral(" A ") + text::dateToStr(e.fim));
        job.print(3, 94, QString::fromUtf8(server::TiposDosEmitidosPorFilial[e.tipo]).trimmed());
        job.print(4, 1, regua);
        job.print(5, 1, QStringLiteral("REMETENTE                DESTINATARIO        CTRC         VOLUMES        PESO  PESO CUBADO  VLR DA NOTA  "
                                       "VLR DO FRETE   C/F   FATURA "));
        job.print(6, 1, regua);
    };
    // Uses the column positions of linhaDoConhecimento from 60 on, so totals stand under their
    // details; the bill count goes at 47, below the bill numbers. A column moved in one lambda has
    // to move in the other and in the heading text.
    const auto valores = [&](int linha, const SomasDosConhecimentos &s) {
        job.printNumber(linha, 47, QStringLiteral("#######"), s.conhecimentos);
        job.printNumber(linha, 60, QStringLiteral("#######"), s.volumes);
        job.printNumber(linha, 66, QStringLiteral("#######0.000"), s.peso);
        job.printNumber(linha, 79, QStringLiteral("#######0.000"), s.pesoTaxado);
        job.printNumber(linha, 94, QStringLiteral("###,##0.00"), s.valorDaNota);
        job.printNumber(linha, 108, QStringLiteral("###,##0.00"), s.total);
    };
    const auto linhaDoConhecimento = [&](int linha, const data::Row &r) {
        job.print(linha, 1, txt(r, iRemetente).left(21));
        job.print(linha, 26, txt(r, iDestinatario).left(18));
        job.print(linha, 46, txt(r, iNumero).trimmed());
        job.printNumber(linha, 60, QStringLiteral("######"), num(r, iVolumes));
        job.printNumber(linha, 66, QStringLiteral("#######0.000"), num(r, iPeso));
        job.printNumber(linha, 79, QStringLiteral("#######0.000"), num(r, iCubado));
        job.printNumber(linha, 94, QStringLiteral("###,##0.00"), num(r, iValor));
        job.printNumber(linha, 108, QStringLiteral("###,##0.00"), num(r, iFrete));
        job.print(linha, 121, txt(r, iCifFob).trimmed());
        job.print(linha, 125, txt(r, iSituacao).trimmed() == QLatin1String("CANCELADO") ? QStringLiteral("CANCELADO") : txt(r, iFatura).trimmed());
    };
    SomasDosConhecimentos geral, doDia;
    // Called once for each row in both layouts, summaries included, so passo runs as often as
    // there are rows and the progress bar can be sized by their count.
    const auto soma = [&](const data::Row &r) {
        if (passo)
            passo();
        for (SomasDosConhecimentos *s : {&doDia, &geral})
            s->soma(num(r, iVolumes), num(r, iPeso), num(r, iCubado), num(r, iValor), num(r, iFrete), txt(r, iCifFob));
    };
    cabecalho();
    int ultima = 6;   // the last line written
    qsizetype k = 0;
    if (porData) {
        int L = 7;
        while (k < linhas.rows.size()) {
            if (L > UltimaLinhaPorFilial) {
                cabecalho();
                L = 7;
            }
            // Rows without a readable date share the same invalid QDate, which compares equal to
            // itself, so they form a group and the inner loop still advances.
            const QDate dia = linhas.rows[k].value(iEmissao).toDateTime().date();
            job.print(L + 1, 1, text::dateToStr(dia), print::Bold);
            int linha = e.sintetico ? L + 1 : L + 2;
            doDia = {};
            for (; k < linhas.rows.size() && linhas.rows[k].value(iEmissao).toDateTime().date() == dia; ++k) {
                if (!e.sintetico && linha > UltimaLinhaPorFilial) {
                    cabecalho();
                    job.print(8, 1, text::dateToStr(dia), print::Bold);
                    linha = 9;
                }
                soma(linhas.rows[k]);
                if (!e.sintetico)
                    linhaDoConhecimento(linha++, linhas.rows[k]);
            }
            if (e.sintetico) {
                valores(linha, doDia);
                ultima = L = linha;
                continue;
            }
            // a subtotal that would start below line 61 goes under the next page's head
            if (linha > UltimoInicioDeBloco) {
                cabecalho();
                linha = 7;
            }
            job.print(linha, 26, QString(107, u'-'));
            job.print(linha + 1, 26, QStringLiteral("Sub-Total ") + text::dateToStr(dia));
            valores(linha + 1, doDia);
            // Example for a first day of three bills: date on 8, bills on 9 to 11, dashes on 12,
            // subtotal on 13. L becomes 13, so the next date goes on 14.
            ultima = L = linha + 1;
        }
    } else {
        int linha = 7;
        for (; k < linhas.rows.size(); ++k) {
            soma(linhas.rows[k]);
            if (e.sintetico)
                continue;
            if (linha > UltimaLinhaPorFilial) {
                cabecalho();
                linha = 7;
            }
            linhaDoConhecimento(linha, linhas.rows[k]);
            ultima = linha++;
        }
    }
    int linha = ultima + 1;
    // The grand total takes four lines. By day the test looks at the last line written, so an
    // ultima of 61 still puts the block on 62 to 65. In the flat orders it looks at the block's
    // first line, so the same 61 gives linha 62 and a new page.
    if ((porData ? ultima : linha) > UltimoInicioDeBloco) {
        cabecalho();
        linha = 7;
    }
    job.print(linha, 26, QString(107, u'-'));
    job.print(linha + 1, 26, QStringLiteral("Total Geral"));
    valores(linha + 1, geral);
    job.printNumber(linha + 2, 108, QStringLiteral("###,##0.00"), geral.cif);
    job.print(linha + 2, 121, QStringLiteral("CIF"));
    job.printNumber(linha + 3, 108, QStringLiteral("###,##0.00"), geral.naoCif);
    job.print(linha + 3, 121, QStringLiteral("FOB"));
}

// Without a broker from the caller, the form uses the one held by dmConexao. m_fonte is built from
// m_broker, so the header must keep declaring m_broker first, as members are initialised in
// declaration order.
TForm_RelatorioConhecimentosEmitidosFilial::TForm_RelatorioConhecimentosEmitidosFilial(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelatorioConhecimentosEmitidosFilial"),
                             QStringLiteral("Relatorio de Conhecimento Emitidos para Filial"), parent, {QStringLiteral("Ajuda")}),
      m_broker(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Conhecimento"))
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    ComboBox_Origem = new QComboBox(this);
    ComboBox_Origem->setObjectName(QStringLiteral("ComboBox_Origem"));
    ComboBox_Filial = new QComboBox(this);
    ComboBox_Filial->setObjectName(QStringLiteral("ComboBox_Filial"));
    DateEdit_Inicial = novaData("DateEdit_Inicial");
    DateEdit_Final = novaData("DateEdit_Final");
    auto *periodo = linhaDoPeriodo(this, DateEdit_Inicial, DateEdit_Final);
    Edit_Serie = campoDaSerie(this);
    ComboBox_Tipo = new QComboBox(this);
    ComboBox_Tipo->setObjectName(QStringLiteral("ComboBox_Tipo"));
    // Items go in array order, so the combo's index can serve as EscolhasPorFilial::tipo, where 0
    // means grouped by day.
    for (const char *t : server::TiposDosEmitidosPorFilial)
        ComboBox_Tipo->addItem(QString::fromUtf8(t));
    ComboBox_Tipo->setCurrentIndex(instalacao::emitidosPorFilialSemQuebra(shell::Config()) ? 1 : 0);
    CheckBox_Sintetico = new QCheckBox(QString::fromUtf8("Sintético"), this);
    CheckBox_Sintetico->setObjectName(QStringLiteral("CheckBox_Sintetico"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    criterios()->addRow(QStringLiteral("Filial Origem"), ComboBox_Origem);
    criterios()->addRow(QStringLiteral("Filial Destino"), ComboBox_Filial);
    criterios()->addRow(QString::fromUtf8("Período"), periodo);
    criterios()->addRow(QString::fromUtf8("Série"), Edit_Serie);
    criterios()->addRow(QString::fromUtf8("Tipo Relatório"), ComboBox_Tipo);
    criterios()->addRow(QString(), CheckBox_Sintetico);
    raiz()->addWidget(ProgressBar1);
    try {
        // the origin is the branch whose bills a user may see
        preencheFiliais(ComboBox_Origem, m_broker, true);
        preencheFiliais(ComboBox_Filial, m_broker, false);
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
    // Leaves no origin selected, so Imprimir answers without a query until the user picks one.
    ComboBox_Origem->setCurrentIndex(-1);
}

// Defined here because the header only forward-declares FonteDoRelatorio, and unique_ptr needs the
// full type to delete it.
TForm_RelatorioConhecimentosEmitidosFilial::~TForm_RelatorioConhecimentosEmitidosFilial() = default;

void TForm_RelatorioConhecimentosEmitidosFilial::Imprimir()
{
    EscolhasPorFilial e;
    e.origem = ComboBox_Origem->currentText().trimmed();
    e.destino = ComboBox_Filial->currentText().trimmed();
    e.inicio = DateEdit_Inicial->date();
    e.fim = DateEdit_Final->date();
    e.tipo = ComboBox_Tipo->currentIndex();
    e.sintetico = CheckBox_Sintetico->isChecked();
    // no origin chosen: no bill can match
    if (e.origem.isEmpty()) {
        semResultado(QString::fromUtf8("Sem Movimento neste Período"));
        return;
    }
    // The query takes just the first two characters of each branch item, while the page title
    // prints the whole text held in e. The report type is sent as its caption, not as the index
    // that selects the layout.
    const QVariantMap opcoes{{QStringLiteral("Origem"), e.origem.left(2)},       {QStringLiteral("Destino"), e.destino.left(2)},
                             {QStringLiteral("Serie"), Edit_Serie->text().trimmed()}, {QStringLiteral("Inicio"), e.inicio},
                             {QStringLiteral("Fim"), e.fim},                          {QStringLiteral("Tipo"), ComboBox_Tipo->currentText()}};
    try {
        data::DataPacket linhas =
            m_fonte->abre(QStringLiteral("ConhecimentosEmitidosFilial"), opcoes, QStringLiteral("Aguarde! Pesquisando Conhecimento")).data();
        const auto passo = shell::passosDoProgresso(ProgressBar1, int(linhas.rows.size()));
        if (linhas.rows.isEmpty()) {
            semResultado(QString::fromUtf8("Sem Movimento neste Período"));
            return;
        }
        zeraCancelados(linhas);
        print::TextJob job(folhaDosEmitidosPorFilial());
        job.open();
        // Only the by-day layout calls setup; for the other types the short circuit skips it and
        // printing starts at once. A false answer ends the job through abandon instead of close.
        if (e.tipo == 0 && !job.setup()) {
            job.abandon();
            return;
        }
        imprimeEmitidosPorFilial(job, linhas, shell::Config().RazaoSocial, e, [this] { return dataHoraDoServidor(m_broker); }, passo);
        job.close();
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

} // namespace cv::reports
