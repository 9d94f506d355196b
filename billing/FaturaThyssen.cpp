/*
 * Drives a window that reads a text file of freight lines, matches them with bills on the server,
 * shows the differences and turns the resulting list into an invoice. The shared state is m_lista:
 * leArquivo empties and refills it through procura, TotalizarFatura computes its invoice total,
 * RemoverDaLista drops its current row, and Relatorio and GerarFatura read it. Moving through its
 * dataset reloads the notes grid beside it. The order that matters is read, totalize, then
 * invoice, because GerarFatura refuses a list that is not totalled. Server failures arrive as
 * data::RemoteError and are caught in the methods started by the buttons.
 */
#include "billing/FaturaThyssen.h"
#include "platform/ui/DateEdit.h"

#include "billing/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/print/TextJob.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/DadoDaInstalacao.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::billing {

using data::Param;
using registers::t;
namespace dv = divergencia;

namespace {

QString totalDaTela(double v) { return text::formatFloat(u"###,###0.00", v); }

} // namespace

// A null broker is replaced by the matching connection of shell::dmConexao(), so callers can pass
// their own brokers or none. Both pointers are only stored here; the form does not delete them.
TForm_FaturaThyssen::TForm_FaturaThyssen(remote::ConnectionBroker *faturamento, remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca)
{
    setObjectName(QStringLiteral("Form_FaturaThyssen"));
    setWindowTitle(t("Relatório de Divergências Thyssen"));
    // Closing the window destroys the object, so it has to be created with new, as the factory in
    // registraTelaDeDivergencias does. A pointer kept by a caller dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Left closed here: its query needs the Filial and Controle parameters, which leNotas fills
    // from the current row before opening it.
    ClientDataSet_Notas = registers::novoDataSet(this, "ClientDataSet_Notas", m_faturamento, QStringLiteral("DataSetProvider_Geral"),
                                                 QLatin1String(consultas::NotasDoConhecimentoDivergente));

    auto *v = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    BitBtn_LerArquivo = registers::novoBotao(this, "BitBtn_LerArquivo", QStringLiteral("Ler Arquivo"));
    BitBtn_Relatorio = registers::novoBotao(this, "BitBtn_Relatorio", t("Relatório"));
    BitBtn_Totalizar = registers::novoBotao(this, "BitBtn_Totalizar", QStringLiteral("Totalizar Fatura"));
    BitBtn_Remover = registers::novoBotao(this, "BitBtn_Remover", QStringLiteral("Remover da Lista"));
    BitBtn_GerarFatura = registers::novoBotao(this, "BitBtn_GerarFatura", QStringLiteral("Gerar Fatura"));
    BitBtn_Fechar = registers::novoBotao(this, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    for (QPushButton *b : {BitBtn_LerArquivo, BitBtn_Relatorio, BitBtn_Totalizar, BitBtn_Remover, BitBtn_GerarFatura})
        barra->addWidget(b);
    barra->addStretch(1);
    barra->addWidget(new QLabel(t("Emissão"), this));
    DateEdit_Emissao = new cv::ui::DateEdit(this);
    DateEdit_Emissao->setObjectName(QStringLiteral("DateEdit_Emissao"));
    DateEdit_Emissao->setCalendarPopup(true);
    DateEdit_Emissao->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    barra->addWidget(DateEdit_Emissao);
    barra->addWidget(BitBtn_Fechar);
    v->addLayout(barra);

    auto *corpo = new QHBoxLayout;
    DBGrid_CTRC = registers::novaGrade(this, "DBGrid_CTRC", m_lista.ClientDataSet_CTRCaFaturar,
                                       {{QStringLiteral("FilialLancamento"), QStringLiteral("Fil"), 32, {}},
                                        {QStringLiteral("Conhecimento"), QStringLiteral("CNH"), 80, {}},
                                        {QStringLiteral("CnpjResponsavelPeloFrete"), QStringLiteral("Cnpj"), 130, {}},
                                        {QStringLiteral("SerieDaFatura"), QStringLiteral("Ser"), 40, {}},
                                        {QStringLiteral("Fatura"), QStringLiteral("Fatura"), 70, {}},
                                        {QStringLiteral("FreteTotal"), QStringLiteral("FreteTotal"), 90, {}},
                                        {QStringLiteral("Frete_SUR"), QStringLiteral("Frete SUR"), 90, {}},
                                        {QStringLiteral("Diferenca"), t("Diferença"), 90, {}},
                                        {QStringLiteral("Vezes"), QStringLiteral("Vezes"), 50, {}}},
                                       registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_CTRC);
    corpo->addWidget(DBGrid_CTRC, 3);
    DBGrid_Notas = registers::novaGrade(this, "DBGrid_Notas", ClientDataSet_Notas,
                                        {{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 90, {}},
                                         {QStringLiteral("SerieDaNota"), t("Série"), 45, {}},
                                         {QStringLiteral("ValorDaNota"), QStringLiteral("Valor"), 90, QStringLiteral("###,##0.00")}});
    corpo->addWidget(DBGrid_Notas, 1);
    v->addLayout(corpo, 1);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setValue(0);
    v->addWidget(ProgressBar);
    auto *totais = new QGridLayout;
    // Captures locals by reference, which is fine because it is called just below and not kept.
    // The labels start without text; mostraTotais and Relatorio fill them.
    const auto rotulo = [&](const char *nome, int coluna) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(nome));
        totais->addWidget(l, 0, coluna);
        return l;
    };
    Label_TotalFatura = rotulo("Label_TotalFatura", 0);
    Label_TotalFendral = rotulo("Label_TotalFendral", 1);
    Label_TotalSur = rotulo("Label_TotalSur", 2);
    Label_TotalDiferenca = rotulo("Label_TotalDiferenca", 3);
    v->addLayout(totais);

    connect(BitBtn_LerArquivo, &QPushButton::clicked, this, [this] {
        // A cancelled dialog gives an empty name. The check matters because leArquivo empties the
        // list as its first step, so calling it anyway would lose the list on screen.
        const QString nome = QFileDialog::getOpenFileName(this, QStringLiteral("Arquivo de Fretes"), dv::pastaDasDivergencias(),
                                                          QStringLiteral("Arquivos Texto (*.txt);;Todos os Arquivos (*.*)"));
        if (!nome.isEmpty())
            leArquivo(nome);
    });
    connect(BitBtn_Relatorio, &QPushButton::clicked, this, [this] { Relatorio(); });
    connect(BitBtn_Totalizar, &QPushButton::clicked, this, [this] { TotalizarFatura(); });
    connect(BitBtn_Remover, &QPushButton::clicked, this, [this] { RemoverDaLista(); });
    connect(BitBtn_GerarFatura, &QPushButton::clicked, this, [this] { GerarFatura(); });
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    // Ties the notes grid to the bills grid: when the current bill changes, its notes are fetched
    // again from the server.
    connect(m_lista.ClientDataSet_CTRCaFaturar, &data::ClientDataSet::scrolled, this, [this] { leNotas(); });

    // The workstation's date is the fallback. If the server call throws, the catch does nothing
    // and hoje keeps this value, so the form still opens when the server cannot be reached.
    QDate hoje = QDate::currentDate();
    try {
        hoje = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime().date();
    } catch (const data::RemoteError &) {
    }
    DateEdit_Emissao->setDate(hoje);
    resize(1000, 560);
}

TForm_FaturaThyssen::~TForm_FaturaThyssen() = default;

// Asks the server for the bills with this number whose payer belongs to the given CNPJ roots, and
// turns each row into a ConhecimentoDoGrupo with its texts trimmed. There is no catch here: a
// RemoteError goes up to leArquivo, which stops the reading.
QList<dv::ConhecimentoDoGrupo> TForm_FaturaThyssen::procura(const QString &conhecimento, const QStringList &raizes)
{
    data::Params ps{Param{QStringLiteral("Conhecimento"), conhecimento}};
    // The statement takes four root parameters, R1 to R4, and each needs a value.
    // QStringList::value gives an empty string past the end, so with two roots configured R1 and
    // R2 carry them and R3 and R4 go empty.
    for (int i = 0; i < 4; ++i)
        ps << Param{QStringLiteral("R%1").arg(i + 1), raizes.value(i)};
    const data::DataPacket p = registers::consulta(m_faturamento, QLatin1String(consultas::ConhecimentoDivergente), ps);
    QList<dv::ConhecimentoDoGrupo> achados;
    QSet<QString> vistos;
    const auto col = [&](const data::Row &r, const char *n) { return r.value(p.indexOf(QLatin1String(n))); };
    for (const data::Row &r : p.rows) {
        dv::ConhecimentoDoGrupo k{col(r, "Empresa").toString().trimmed(), col(r, "FilialLancamento").toString().trimmed(),
                                  col(r, "Controle").toString().trimmed(), col(r, "Conhecimento").toString().trimmed(),
                                  col(r, "CnpjResponsavelPeloFrete").toString().trimmed(), col(r, "SerieDaFatura").toString().trimmed(),
                                  col(r, "Fatura").toString().trimmed(), col(r, "FreteTotal").toDouble()};
        // a bill linked to more than one invoice comes once: the line's amount is its own once
        if (vistos.contains(k.filialLancamento + k.controle))
            continue;
        // The first row of a branch and control pair wins, so the invoice number and series kept
        // for a bill with several invoices are those of the row the query returned first.
        vistos.insert(k.filialLancamento + k.controle);
        achados << k;
    }
    return achados;
}

// Returns true when the loop got through the file with no invalid amount and no server error.
// After either of those, the lines accumulated so far stay in the list and their totals are shown,
// so a false result does not mean an empty list.
bool TForm_FaturaThyssen::leArquivo(const QString &arquivo)
{
    m_lista.esvazia();
    // Checked before the file is opened: without roots procura would have nothing to tell the
    // group's bills from others with the same number.
    const dv::RaizesDoGrupo raizes = dv::raizesDoGrupo();
    if (raizes.consulta.isEmpty()) {
        ui::showMessage(t("As raízes de CNPJ do grupo não estão configuradas nos Dados da Instalação (") +
                        QLatin1String(shell::chave::RaizesDoCnpjDoGrupo) + u')');
        return false;
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        ui::showMessage(t("Não foi possível abrir o arquivo ") + arquivo);
        return false;
    }
    // Splitting on the line feed alone leaves a carriage return at the end of lines from Windows
    // files, removed in the loop. A file ending in a line break yields one more, empty element:
    // "A\r\nB\r\n" gives "A\r", "B\r" and "", so the bar's maximum is 3.
    const QStringList linhas = text::fromWindows1252(f.readAll()).split(QLatin1Char('\n'));
    f.close();
    ProgressBar->setMaximum(int(linhas.size()));
    bool ok = true;
    try {
        for (int i = 0; i < linhas.size(); ++i) {
            QString linha = linhas[i];
            if (linha.endsWith(QLatin1Char('\r')))
                linha.chop(1);
            dv::LinhaDoArquivo lida;
            const dv::Leitura l = dv::leLinha(linha, lida);
            if (l == dv::Leitura::ValorInvalido) {
                // the Part stopped silently here, leaving a partial list that looks complete
                ui::messageBox(t("Valor inválido na linha ") + QString::number(i + 1) + QStringLiteral(" do arquivo ") + arquivo +
                                   QStringLiteral(": \"") + linha.mid(15, 15).trimmed() + QStringLiteral("\". A leitura foi interrompida."),
                               {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
                ok = false;
                break;
            }
            // Results other than Lida and ValorInvalido pass without a message and add nothing to
            // the list. Each line that is read costs one round trip to the server through procura.
            if (l == dv::Leitura::Lida)
                m_lista.acumula(lida, procura(lida.conhecimento, raizes.consulta));
            ProgressBar->setValue(i + 1);
            // Lets the progress bar repaint during the loop. Clicks and keys are held back until
            // later, otherwise a second reading or a removal could change m_lista while it is
            // being filled.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        ok = false;
    }
    // Reached after a full reading, an invalid amount or a server error alike, so the bar is reset
    // and the grids and totals match whatever was accumulated.
    ProgressBar->setValue(0);
    m_lista.ClientDataSet_CTRCaFaturar->first();
    // The false blanks the invoice total, which has no meaning until TotalizarFatura has run on
    // the new list.
    mostraTotais(m_lista.totais(), false);
    leNotas();
    return ok;
}

// The three comparison totals come from the argument, but the invoice total is taken from m_lista,
// so comFatura should be true only after m_lista.totaliza has run.
void TForm_FaturaThyssen::mostraTotais(const dv::Totais &total, bool comFatura)
{
    Label_TotalFatura->setText(comFatura ? QStringLiteral("Total p/ Fatur  ") + totalDaTela(m_lista.totalDaFatura()) : QString());
    Label_TotalFendral->setText(QStringLiteral("Total Fendral   ") + totalDaTela(total.freteTotal));
    Label_TotalSur->setText(QStringLiteral("Total SUR       ") + totalDaTela(total.freteSur));
    Label_TotalDiferenca->setText(t("Total Diferença ") + totalDaTela(total.diferenca));
}

void TForm_FaturaThyssen::leNotas()
{
    data::ClientDataSet *l = m_lista.ClientDataSet_CTRCaFaturar;
    // Closed before the empty check, so that an emptied list does not keep showing the notes of
    // the last bill. It also has to be closed for the new parameters to take effect on the next
    // open.
    ClientDataSet_Notas->close();
    if (l->isEmpty())
        return;
    ClientDataSet_Notas->setParam(QStringLiteral("Filial"), l->fieldByName(QStringLiteral("FilialLancamento"))->asString());
    ClientDataSet_Notas->setParam(QStringLiteral("Controle"), l->fieldByName(QStringLiteral("Controle"))->asString());
    try {
        ClientDataSet_Notas->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }
}

// Runs its own query instead of using ClientDataSet_Notas, so the report can collect the notes of
// many bills without disturbing the grid. Errors are left to the caller, and Relatorio catches
// them.
QStringList TForm_FaturaThyssen::notasDe(const QString &filial, const QString &controle)
{
    QStringList notas;
    const data::DataPacket p = registers::consulta(m_faturamento, QLatin1String(consultas::NotasDoConhecimentoDivergente),
                                                   {Param{QStringLiteral("Filial"), filial}, Param{QStringLiteral("Controle"), controle}});
    const int nf = p.indexOf(QStringLiteral("NotaFiscal"));
    for (const data::Row &r : p.rows)
        notas << r.value(nf).toString().trimmed();
    return notas;
}

void TForm_FaturaThyssen::RemoverDaLista()
{
    m_lista.removeAtual();
    // The notes must follow the row that is current after the removal; if that was the last one,
    // leNotas just closes the notes grid.
    leNotas();
}

// Has to run before GerarFatura, which checks m_lista.totalizada(). It uses the fatura roots of
// the configuration, whereas the reading uses the consulta ones, and shows each warning from
// totaliza in an error box.
void TForm_FaturaThyssen::TotalizarFatura()
{
    const dv::Totais total = m_lista.totaliza(dv::raizesDoGrupo().fatura, [](const QString &aviso) {
        ui::messageBox(aviso, {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    });
    mostraTotais(total, true);
    leNotas();
}

bool TForm_FaturaThyssen::Relatorio()
{
    data::ClientDataSet *l = m_lista.ClientDataSet_CTRCaFaturar;
    if (l->isEmpty())
        return false;
    // The lines, with their notes, are gathered completely before the print job is opened, so a
    // server failure here leaves no half-made job behind.
    QList<dv::LinhaDoRelatorio> linhas;
    try {
        for (int i = 0; i < l->recordCount(); ++i) {
            // Reads by row index, leaving the current row alone. The trim matters for the key
            // below, which joins branch and control: "01 " and "123 " become "01123", without
            // inner spaces.
            const auto s = [&](const char *n) { return l->valueAt(i, l->fieldByName(QLatin1String(n))).toString().trimmed(); };
            const auto d = [&](const char *n) { return l->valueAt(i, l->fieldByName(QLatin1String(n))).toDouble(); };
            linhas << dv::LinhaDoRelatorio{s("FilialLancamento") + s("Controle"), s("Conhecimento"), s("Fatura"), d("FreteTotal"),
                                           d("Frete_SUR"), d("Diferenca"), int(d("Vezes")), notasDe(s("FilialLancamento"), s("Controle"))};
        }
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    print::TextSettings st;
    st.lines = 66;
    st.columns = 80;
    st.title = t("Relatório de Conhecimentos com Divergência");
    st.preview.enabled = false;
    print::TextJob job(st);
    job.open();
    // A setup that returns false, such as one the user gives up, must end in abandon and not
    // close, as there is nothing to print.
    if (!job.setup()) {
        job.abandon();
        return false;
    }
    const dv::Totais total = dv::imprimeRelatorio(job, DateEdit_Emissao->date(), linhas);
    const bool saiu = job.close();
    // These totals were added up while printing, so the labels agree with the paper. The invoice
    // total is not touched, as the report does not compute it.
    Label_TotalFendral->setText(QStringLiteral("Total Fendral   ") + totalDaTela(total.freteTotal));
    Label_TotalSur->setText(QStringLiteral("Total SUR       ") + totalDaTela(total.freteSur));
    Label_TotalDiferenca->setText(t("Total Diferença ") + totalDaTela(total.diferenca));
    return saiu;
}

// The local checks come first, so a list that is empty, not totalled or mixed between companies is
// refused before the server is called. Returns true when the new batch holds at least one invoice.
bool TForm_FaturaThyssen::GerarFatura()
{
    data::ClientDataSet *l = m_lista.ClientDataSet_CTRCaFaturar;
    // the Part sent an empty or untotalled list as it stood
    if (l->isEmpty()) {
        ui::showMessage(t("Não há conhecimentos na lista para faturar."));
        return false;
    }
    if (!m_lista.totalizada()) {
        ui::showMessage(t("Execute \"Totalizar Fatura\" antes de gerar a fatura."));
        return false;
    }
    const QString empresa = m_lista.empresaUnica();
    if (empresa.isEmpty()) {
        ui::showMessage(t("Os conhecimentos da lista pertencem a mais de uma empresa."));
        return false;
    }
    try {
        // The server's clock gives both the batch number and the base of the due date, so a wrong
        // clock on the workstation affects neither.
        const QDateTime agora = m_licenca->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
        QString lote = agora.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
        // Asked before the batch is opened: answering no leaves nothing on the server.
        if (!ui::askYesNo(t("Confirma o Geração do Faturamento Lote Número ") + lote + QStringLiteral("?")))
            return false;
        // the batch is opened first, so the invoice is found and cancelled with it
        if (!m_faturamento->appServer().call(QStringLiteral("GerarLoteFaturamento"), {remote::Arg::ref(lote)}).toBool()) {
            ui::showMessage(t("Não foi possível abrir o lote de faturamento ") + lote);
            return false;
        }
        // These are variables and not literals because Arg::ref needs something to bind to. Total
        // and freight start from the same figure, the invoice total of the list.
        QVariant total = m_lista.totalDaFatura(), juros = 1.66, portador = QStringLiteral("002"), sequencia = QStringLiteral("001"),
                 frete = m_lista.totalDaFatura(), taxa = 1.66;
        // The arguments are positional, so their order must match the server method. The payer's
        // CNPJ comes from the current row and the whole list travels as one packet. The due date
        // is 15 days after the server's date, not after DateEdit_Emissao: a batch made on the 20th
        // of a 30-day month falls due on the 5th.
        const QString resposta =
            m_faturamento->appServer()
                .call(QStringLiteral("GerarFatura"),
                      {empresa, shell::Config().Filial, l->fieldByName(QStringLiteral("CnpjResponsavelPeloFrete"))->asString().trimmed(),
                       DateEdit_Emissao->date(), remote::Arg::ref(total), lote, remote::Arg::ref(juros), remote::Arg::ref(portador),
                       remote::Arg::ref(sequencia), remote::Arg::ref(frete), agora.date().addDays(15), QVariant::fromValue(l->data()), 0,
                       remote::Arg::ref(taxa), QStringLiteral("PERSONALIZADO"), QStringLiteral("IMPRESSO (LASER)"), QString(), QString(),
                       QStringLiteral("FATURA")})
                .toString();
        // An empty answer means success; other text is the server's reason for refusing and is
        // shown as it came.
        if (!resposta.isEmpty()) {
            ui::showMessage(resposta);
            return false;
        }
        // The call above does not return the invoice numbers, so they are looked up by the batch
        // just used.
        const data::DataPacket feitas = registers::consulta(m_faturamento, QLatin1String(consultas::FaturasDoLote),
                                                            {Param{QStringLiteral("NumeroDoLote"), lote}});
        QStringList numeros;
        for (const data::Row &r : feitas.rows)
            numeros << r.value(0).toString().trimmed();
        ui::showMessage(QStringLiteral("Faturamento Gerado com Sucesso.\rLote Número [") + lote + QStringLiteral("]\r\rFatura ") +
                        numeros.join(QStringLiteral(", ")));
        return !numeros.isEmpty();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
}

// Keys that fechaOuCaptura does not take go on to QWidget, which keeps the default handling.
void TForm_FaturaThyssen::keyPressEvent(QKeyEvent *e)
{
    if (!registers::fechaOuCaptura(this, e, BitBtn_Fechar))
        QWidget::keyPressEvent(e);
}

// Must run before the screen is opened by name. Each opening builds a new form without arguments,
// so it uses the shared connections and frees itself when closed.
void registraTelaDeDivergencias()
{
    ui::registerScreen(QStringLiteral("TForm_FaturaThyssen"), [] { return new TForm_FaturaThyssen; });
}

} // namespace cv::billing
