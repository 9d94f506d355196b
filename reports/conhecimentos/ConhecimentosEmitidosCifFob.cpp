/*
 * Prints one of two CIF/FOB reports from a single form. Imprimir() checks the dates and gathers
 * the choices into an EscolhasCifFob, then hands it to detalhado() or resumido(). Each of these
 * turns the choices into query options, fetches the rows, opens a TextJob and passes the rows to
 * its own layout function. The layout functions do no queries and no opening or closing of the
 * job, so they need a job that is already set up. The detailed layout supplies callbacks to
 * imprimePorDia(), while the summary runs its own loop over the origins.
 */
#include "reports/conhecimentos/ConhecimentosEmitidosCifFob.h"

#include "platform/data/ClientDataSet.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "reports/DiasDosConhecimentos.h"
#include "reports/FonteDoRelatorio.h"
#include "reports/Pagina.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

namespace cv::reports {

// The 133 columns here match the rule, the page number's right edge and the last data column in
// imprimeEmitidosCifFob(), so a change of width has to reach all of them.
print::TextSettings folhaDosEmitidosCifFob() { return folhaGerencial(print::Pitch::S17cpp, 133, QString::fromUtf8("Relatório de Conhecimentos Emitidos - CIF/FOB")); }

print::TextSettings folhaDoResumoCifFob() { return folhaGerencial(print::Pitch::S10cpp, 80, QString::fromUtf8("Relatório de Conhecimentos Emitidos (Resumo)"), print::PrinterModel::Epson, false); }

// Fills a FormaDosDias with lambdas and lets imprimePorDia() drive them. The lambdas hold
// references to job, linhas, cab, e and the local page counter, so f must not outlive this call.
void imprimeEmitidosCifFob(print::TextJob &job, const data::DataPacket &linhas, const CabecalhoDaFilial &cab, const EscolhasCifFob &e,
                           const QDateTime &dataHora, const std::function<void()> &passo)
{
    const QString regua(133, u'-');
    int pagina = 0;
    FormaDosDias f;
    f.sintetico = e.sintetico;
    f.larguraDaRegua = 107;
    f.saltoAntesDoTotal = 2;
    // The job already stands on its first page, so newPage() is called only from the second
    // heading on. The same dataHora goes on each page, which gives the whole report one time
    // stamp.
    f.cabecalho = [&] {
        if (pagina > 0)
            job.newPage();
        ++pagina;
        job.print(1, 1, text::dateTimeToStr(dataHora));
        centraNaColuna(job, 1, 67, QStringLiteral("RELATORIO DE CONHECIMENTOS EMITIDOS - CIF/FOB"));
        job.printRight(1, 133, QStringLiteral("Pagina: ") + QString::number(pagina), print::RightEdge::EndsAt);
        cabecalhoDaFilial(job, cab);
        job.print(8, 1, QStringLiteral("Filial Origem ") + e.origem + QStringLiteral(" - ") + QStringLiteral("Filial Destino ") + e.destino);
        centraNaColuna(job, 8, 67, QStringLiteral("PERIODO DE: ") + text::dateToStr(e.inicio) + QStringLiteral(" A ") + text::dateToStr(e.fim));
        job.print(8, 90, QStringLiteral("TIPO FRETE  CIF ou FOB - ") + e.frete);
        job.print(9, 1, regua);
        // Columns 99 to 126 of these titles are blank, leaving room for the freight title that the
        // next call puts at column 113.
        job.print(10, 1, QStringLiteral("   REMETENTE             DESTINATARIO       CTRC/CONTROLE VOLUMES      PESO  PESO CUB  VLR DA NOTA    "
                                        "                        FATURA "));
        job.print(10, 113, e.frete == QLatin1String("CIF") ? QStringLiteral("FRETE-CIF")
                           : e.frete == QLatin1String("FOB") ? QStringLiteral("FRETE-FOB")
                                                             : QStringLiteral("FRETE-C-F"));
        job.print(11, 1, regua);
    };
    f.tituloDoDia = [](const QDate &dia) { return text::dateToStr(dia); };
    f.linhaDoConhecimento = [&](int linha, const data::Row &r) {
        // The cut to 18 characters keeps the columns apart: a name from column 3 ends by column
        // 20, and one from column 26 ends by column 43, before the bill number at 46.
        job.print(linha, 3, textoDaLinha(linhas, r, "Remetente").left(18));
        job.print(linha, 26, textoDaLinha(linhas, r, "Destinatario").left(18));
        job.print(linha, 46, textoDaLinha(linhas, r, "Conhecimento").trimmed());
        job.printNumber(linha, 60, QStringLiteral("######"), valorDaLinha(linhas, r, "Volumes"));
        job.printNumber(linha, 69, QStringLiteral("#######"), valorDaLinha(linhas, r, "Peso"));
        job.printNumber(linha, 79, QStringLiteral("#######"), valorDaLinha(linhas, r, "PesoCubado"));
        job.printNumber(linha, 89, QStringLiteral("###,##0.00"), valorDaLinha(linhas, r, "ValorDaNota"));
        job.printNumber(linha, 112, QStringLiteral("###,##0.00"), valorDaLinha(linhas, r, "FreteTotal"));
        // A cancelled bill shows CANCELADO in place of its invoice, while its weights and amounts
        // are still printed. The nine letters from column 125 end exactly on column 133.
        job.print(linha, 125, textoDaLinha(linhas, r, "SituacaoDaImpressaoDoCtrc").trimmed() == QLatin1String("CANCELADO")
                                  ? QStringLiteral("CANCELADO")
                                  : textoDaLinha(linhas, r, "Fatura").trimmed());
    };
    // The sums use the columns of the bill lines, so each total falls under its figures. CIF and
    // FOB are added together because a bill line has a single freight column, and s.total takes
    // the invoice's place at the right.
    f.valores = [&](int linha, const SomasDosConhecimentos &s) {
        job.printNumber(linha, 47, QStringLiteral("#######"), s.conhecimentos);
        job.printNumber(linha, 60, QStringLiteral("#######"), s.volumes);
        job.printNumber(linha, 69, QStringLiteral("#######"), s.peso);
        job.printNumber(linha, 79, QStringLiteral("#######"), s.pesoTaxado);
        job.printNumber(linha, 89, QStringLiteral("###,##0.00"), s.valorDaNota);
        job.printNumber(linha, 112, QStringLiteral("###,##0.00"), s.cif + s.fob);
        job.printNumber(linha, 123, QStringLiteral("###,##0.00"), s.total);
    };
    imprimePorDia(job, linhas, f, passo);
}

// Prints the summary, one line per row, with totals at each change of origin. The rows must not be
// empty, since the first one is read for the heading; resumido() returns before this call when
// there are none. They must also come grouped by FilialOrigem, as an origin that reappears later
// would be totalled as a separate group.
void imprimeResumoCifFob(print::TextJob &job, const data::DataPacket &linhas, const QString &empresa, const EscolhasCifFob &e,
                         const QDateTime &dataHora)
{
    struct Somas {
        double carros = 0, cif = 0, fob = 0, peso = 0, faturamento = 0;
        void soma(const Somas &o)
        {
            carros += o.carros;
            cif += o.cif;
            fob += o.fob;
            peso += o.peso;
            faturamento += o.faturamento;
        }
    };
    const QString regua(80, u'-');
    // The vehicle count is left to the callers, because the grand total prints it with a wider
    // mask and from another column.
    const auto valores = [&](int linha, const Somas &s) {
        job.printNumber(linha, 34, QStringLiteral("###,##0.00"), s.cif);
        job.printNumber(linha, 46, QStringLiteral("###,##0.00"), s.fob);
        job.printNumber(linha, 58, QStringLiteral("#,###,##0"), s.peso);
        job.printNumber(linha, 69, QStringLiteral("#,###,##0.00"), s.faturamento);
    };
    bool primeira = true;
    int linha = 12;
    // Starts a page headed by the origin of the given row, so an origin that runs over a page has
    // its name repeated. It also puts linha back to 12, the first line below the rule at 11.
    const auto cabecalho = [&](const data::Row &r) {
        if (!primeira)
            job.newPage();
        primeira = false;
        job.print(1, 1, empresa);
        job.printRight(1, 79, QStringLiteral("Emissao: ") + text::dateTimeToStr(dataHora), print::RightEdge::EndsAt);
        centraNaColuna(job, 2, 40, QStringLiteral("Conhecimentos Emitidos (Resumo)"));
        for (int l : {3, 7, 9, 11})
            job.print(l, 1, regua);
        job.print(4, 1, QStringLiteral("Filial Origem: ") + e.origem.left(5) + QStringLiteral("  -  Filial Destino: ") + e.destino.left(5));
        job.print(5, 1, QStringLiteral("Periodo de ") + text::dateToStr(e.inicio) + QStringLiteral(" ate ") + text::dateToStr(e.fim));
        job.print(6, 1, QStringLiteral("Serie: ") + e.serie);
        job.print(8, 1, QStringLiteral("PRACA  | CARROS|    ULT. MANIF.|  FRETE CIF|  FRETE FOB|      PESO|  FATURAMENTO"));
        job.print(10, 1, QStringLiteral("Origem: ") + textoDaLinha(linhas, r, "FilialOrigem").trimmed() + QStringLiteral(" - ") +
                             textoDaLinha(linhas, r, "SiglaOrigem").trimmed());
        linha = 12;
    };
    // Each row goes into both sums, and only daOrigem is cleared at a change of origin. With CIF
    // freight of 100 and 50 for one origin and 30 for the next, the first TOTAIS shows 150 and
    // TOTAL GERAL shows 180.
    Somas daOrigem, geral;
    int linhasDaOrigem = 0;
    cabecalho(linhas.rows.first());
    for (qsizetype k = 0; k < linhas.rows.size(); ++k) {
        const data::Row &r = linhas.rows[k];
        if (linha >= 62)
            cabecalho(r);
        Somas s{valorDaLinha(linhas, r, "Carros"), valorDaLinha(linhas, r, "FreteCIF"), valorDaLinha(linhas, r, "FreteFOB"),
                valorDaLinha(linhas, r, "Peso"), valorDaLinha(linhas, r, "Faturamento")};
        job.print(linha, 1, textoDaLinha(linhas, r, "SiglaDestino").trimmed());
        job.printNumber(linha, 13, QStringLiteral("##0"), s.carros);
        job.print(linha, 24, textoDaLinha(linhas, r, "UltimoManifesto").trimmed());
        valores(linha, s);
        daOrigem.soma(s);
        geral.soma(s);
        ++linhasDaOrigem;
        ++linha;
        const bool ultima = k + 1 == linhas.rows.size();
        // The test for the last row comes first because rows[k + 1] does not exist there. When the
        // next row has the same origin, the group is still open and the totals below are skipped.
        if (!ultima && textoDaLinha(linhas, linhas.rows[k + 1], "FilialOrigem") == textoDaLinha(linhas, r, "FilialOrigem"))
            continue;
        if (linhasDaOrigem > 1) {
            job.print(linha, 1, regua);
            job.print(linha + 1, 1, QStringLiteral("TOTAIS"));
            job.printNumber(linha + 1, 13, QStringLiteral("##0"), daOrigem.carros);
            valores(linha + 1, daOrigem);
            linha += 2;
        }
        ++linha;
        daOrigem = {};
        linhasDaOrigem = 0;
        if (ultima) {
            job.print(linha, 1, regua);
            job.print(linha + 1, 1, QStringLiteral("TOTAL GERAL"));
            // One more digit than in the rows and a start one column earlier keep the units in the
            // same column.
            job.printNumber(linha + 1, 12, QStringLiteral("###0"), geral.carros);
            valores(linha + 1, geral);
        } else if (linha + 3 < 62) {
            const data::Row &proxima = linhas.rows[k + 1];
            job.print(linha, 1, regua);
            job.print(linha + 1, 1, QStringLiteral("Origem: ") + textoDaLinha(linhas, proxima, "FilialOrigem").trimmed() + QStringLiteral(" - ") +
                                        textoDaLinha(linhas, proxima, "SiglaOrigem").trimmed());
            job.print(linha + 2, 1, regua);
            linha += 3;
        } else {
            linha = 62;   // the next origin starts its own page
        }
    }
}

// Without a broker given, the form uses the shared licence connection. Both sources are built from
// m_broker, so it has to stay declared before them in the class.
TForm_RelatorioConhecimentosEmitidosCifFob::TForm_RelatorioConhecimentosEmitidosCifFob(remote::ConnectionBroker *licenca, QWidget *parent)
    : shell::TelaDeRelatorio(QStringLiteral("Form_RelatorioConhecimentosEmitidosCifFob"),
                             QStringLiteral("Relatorio de Conhecimento Emitidos - CIF/FOB"), parent, {QStringLiteral("Ajuda")}),
      m_broker(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_fonte(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Conhecimento")),
      m_resumo(std::make_unique<FonteDoRelatorio>(this, m_broker, "ClientDataSet_Relatorio"))
{
    BitBtn_Imprimir->setToolTip(QString::fromUtf8("Imprimir Relatório"));
    ComboBox_FilialOrigem = new QComboBox(this);
    ComboBox_FilialOrigem->setObjectName(QStringLiteral("ComboBox_FilialOrigem"));
    ComboBox_FilialDestino = new QComboBox(this);
    ComboBox_FilialDestino->setObjectName(QStringLiteral("ComboBox_FilialDestino"));
    DateEdit_Inicial = novaData("DateEdit_Inicial");
    DateEdit_Final = novaData("DateEdit_Final");
    auto *periodo = linhaDoPeriodo(this, DateEdit_Inicial, DateEdit_Final);
    Edit_Serie = campoDaSerie(this);
    ComboBox_CifFob = new QComboBox(this);
    ComboBox_CifFob->setObjectName(QStringLiteral("ComboBox_CifFob"));
    ComboBox_CifFob->addItems({QStringLiteral("TODOS"), QStringLiteral("CIF"), QStringLiteral("FOB")});
    Label_Frete = new QLabel(QStringLiteral("Frete"), this);
    CheckBox_Sintetico = new QCheckBox(QString::fromUtf8("Sintético"), this);
    CheckBox_Sintetico->setObjectName(QStringLiteral("CheckBox_Sintetico"));
    CheckBox_Resumido = new QCheckBox(QStringLiteral("Resumido"), this);
    CheckBox_Resumido->setObjectName(QStringLiteral("CheckBox_Resumido"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    auto *marcas = linhaDoPeriodo(this, CheckBox_Sintetico, CheckBox_Resumido);
    criterios()->addRow(QStringLiteral("Filial Origem"), ComboBox_FilialOrigem);
    criterios()->addRow(QStringLiteral("Filial Destino"), ComboBox_FilialDestino);
    criterios()->addRow(QString::fromUtf8("Período"), periodo);
    criterios()->addRow(QString::fromUtf8("Série"), Edit_Serie);
    criterios()->addRow(Label_Frete, ComboBox_CifFob);
    criterios()->addRow(QString(), marcas);
    raiz()->addWidget(ProgressBar1);
    // the two check boxes exclude each other; the freight choice serves the detailed report only
    const auto trava = [this] {
        ComboBox_CifFob->setEnabled(!CheckBox_Resumido->isChecked());
        Label_Frete->setEnabled(!CheckBox_Resumido->isChecked());
    };
    // clicked is emitted for the user's action and not by setChecked(), so clearing the other box
    // does not run its handler. trava() therefore comes last in both handlers, once both boxes
    // have their final state.
    connect(CheckBox_Sintetico, &QCheckBox::clicked, this, [this, trava](bool marcado) {
        if (marcado)
            CheckBox_Resumido->setChecked(false);
        trava();
    });
    connect(CheckBox_Resumido, &QCheckBox::clicked, this, [this, trava](bool marcado) {
        if (marcado)
            CheckBox_Sintetico->setChecked(false);
        trava();
    });
    // A failed branch query is shown as a message and the form still opens, with whatever the
    // lists received before the failure.
    try {
        preencheFiliais(ComboBox_FilialOrigem, m_broker, true, false, QStringLiteral("TODAS"));
        preencheFiliais(ComboBox_FilialDestino, m_broker, false, false, QStringLiteral("TODAS"));
        // Makes sure that the destination list offers TODAS, adding it at the top if the fill did
        // not bring it.
        if (ComboBox_FilialDestino->findText(QStringLiteral("TODAS")) < 0)
            ComboBox_FilialDestino->insertItem(0, QStringLiteral("TODAS"));
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
    // Preselects the session's branch by the start of the item text. The added space stops a code
    // from matching a longer one that begins with the same characters, such as 1 against 10.
    ComboBox_FilialOrigem->setCurrentIndex(ComboBox_FilialOrigem->findText(shell::Config().Filial.trimmed() + u' ', Qt::MatchStartsWith));
    ComboBox_FilialDestino->setCurrentIndex(0);
}

// Defined here because the header only forward-declares FonteDoRelatorio, and the unique_ptr
// members need the complete type to destroy it.
TForm_RelatorioConhecimentosEmitidosCifFob::~TForm_RelatorioConhecimentosEmitidosCifFob() = default;

// Stops at the first problem with the dates, before any query is made. Equal dates are accepted
// and give a one-day period. A RemoteError raised in either report ends up here as a message.
void TForm_RelatorioConhecimentosEmitidosCifFob::Imprimir()
{
    EscolhasCifFob e;
    e.inicio = DateEdit_Inicial->date();
    e.fim = DateEdit_Final->date();
    if (!e.inicio.isValid()) {
        ui::showMessage(QString::fromUtf8("A data inicial é inválida! Corrija antes de prosseguir com o relatório"));
        return;
    }
    if (!e.fim.isValid()) {
        ui::showMessage(QString::fromUtf8("A data final é inválida! Corrija antes de prosseguir com o relatório"));
        return;
    }
    if (e.inicio > e.fim) {
        ui::showMessage(QString::fromUtf8("Período inválido! Corrija antes de prosseguir com o relatório"));
        return;
    }
    e.origem = ComboBox_FilialOrigem->currentText().trimmed();
    e.destino = ComboBox_FilialDestino->currentText().trimmed();
    e.frete = ComboBox_CifFob->currentText().trimmed();
    // A blank series becomes TODAS, which resumido() reads as no filter; other text is trimmed and
    // cut to five characters.
    e.serie = Edit_Serie->text().trimmed().isEmpty() ? QStringLiteral("TODAS") : Edit_Serie->text().trimmed().left(5);
    e.sintetico = CheckBox_Sintetico->isChecked();
    try {
        CheckBox_Resumido->isChecked() ? resumido(e) : detalhado(e);
    } catch (const data::RemoteError &err) {
        ui::showMessage(err.message());
    }
}

void TForm_RelatorioConhecimentosEmitidosCifFob::detalhado(const EscolhasCifFob &e)
{
    QVariantMap opcoes{{QStringLiteral("Inicio"), e.inicio}, {QStringLiteral("Fim"), e.fim}};
    // The first two characters of the item serve as the branch code, so an item starting with "01
    // " sends 01.
    if (e.origem.left(5) != QLatin1String("TODAS"))
        opcoes.insert(QStringLiteral("FilialOrigem"), e.origem.left(2));
    if (e.destino.left(5) != QLatin1String("TODAS"))
        opcoes.insert(QStringLiteral("FilialDestino"), e.destino.left(2));
    if (e.frete != QLatin1String("TODOS"))
        opcoes.insert(QStringLiteral("CifFob"), e.frete);
    const data::DataPacket linhas =
        m_fonte->abre(QStringLiteral("ConhecimentosEmitidosCifFob"), opcoes, QStringLiteral("Aguarde! Pesquisando Conhecimentos")).data();
    const auto passo = shell::passosDoProgresso(ProgressBar1, int(linhas.rows.size()));
    if (linhas.rows.isEmpty()) {
        semResultado(QString::fromUtf8("Sem Movimento neste Período"));
        return;
    }
    // the session's branch heads the report, whatever origin is chosen
    const CabecalhoDaFilial cab = cabecalhoDaFilial(
        leRelatorioAuxiliar(m_broker, QStringLiteral("CabecalhoDaFilialCliente"), {{QStringLiteral("Filial"), shell::Config().Filial.trimmed()}}));
    // The branch heading and the server's time are read before the job is opened, so a RemoteError
    // from them leaves no job half done.
    const QDateTime agora = dataHoraDoServidor(m_broker);
    print::TextJob job(folhaDosEmitidosCifFob());
    job.open();
    // When setup() returns false the job is dropped with abandon() and nothing is laid out;
    // close() is only for a job that received its pages.
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeEmitidosCifFob(job, linhas, cab, e, agora, passo);
    job.close();
}

// Runs the summary with the same branch rules as detalhado(). It sends the series but not the
// freight choice, which the form disables in this mode, and CIF and FOB appear as separate
// columns.
void TForm_RelatorioConhecimentosEmitidosCifFob::resumido(const EscolhasCifFob &e)
{
    QVariantMap opcoes{{QStringLiteral("Inicio"), e.inicio}, {QStringLiteral("Fim"), e.fim}};
    if (e.origem.left(5) != QLatin1String("TODAS"))
        opcoes.insert(QStringLiteral("FilialOrigem"), e.origem.left(2));
    if (e.destino.left(5) != QLatin1String("TODAS"))
        opcoes.insert(QStringLiteral("FilialDestino"), e.destino.left(2));
    if (e.serie != QLatin1String("TODAS"))
        opcoes.insert(QStringLiteral("Serie"), e.serie);
    const data::DataPacket cabecalho =
        leRelatorioAuxiliar(m_broker, QStringLiteral("CabecalhoDaEmpresa"), {{QStringLiteral("Filial"), shell::Config().Filial.trimmed()}});
    QString empresa;
    // The company line is optional: with no row returned, empresa stays empty and the report goes
    // on. Otherwise it joins the name and up to six characters of Sigla with a dash.
    if (!cabecalho.rows.isEmpty())
        empresa = cabecalho.rows.first().value(cabecalho.indexOf(QLatin1String("RazaoEmpresa"))).toString().trimmed() + QStringLiteral(" - ") +
                  cabecalho.rows.first().value(cabecalho.indexOf(QLatin1String("Sigla"))).toString().trimmed().left(6);
    const data::DataPacket linhas = m_resumo->abre(QStringLiteral("ResumoCifFob"), opcoes, QStringLiteral("Selecionando registros...")).data();
    if (linhas.rows.isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há movimento com os parâmetros informados"));
        return;
    }
    print::TextJob job(folhaDoResumoCifFob());
    job.open();
    if (!job.setup()) {
        job.abandon();
        return;
    }
    imprimeResumoCifFob(job, linhas, empresa, e, dataHoraDoServidor(m_broker));
    job.close();
}

} // namespace cv::reports
