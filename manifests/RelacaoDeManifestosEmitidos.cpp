/*
 * Runs the screen that prints the manifests issued in a period, narrowed by series and by origin
 * and destination branch. The constructor fills the branch lists by the user's login and level.
 * Imprimir then has the server run the search, reads its result through ClientDataSet_ViaRel,
 * totals each manifest with somaFiguras and hands the collected rows to the printout. Both steps
 * depend on the current row of ClientDataSet_ViaRel, so it must not move while a manifest is being
 * totalled. The kind of list, fixed at construction, decides the choices offered, the way the
 * figures are read and the layout printed.
 */
#include "manifests/RelacaoDeManifestosEmitidos.h"

#include "manifests/ControlesDaViagem.h"
#include "manifests/Consultas.h"
#include "manifests/Instalacao.h"
#include "manifests/printouts/ListagemDosEmitidos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

namespace {

// The manifest's bills grouped by their kind, for the first listing.
constexpr auto FigurasAgrupadasDosEmitidos =
    "Select Cnh.CifFob,sum(Cnh.Peso) Peso, sum(Cnh.FreteTotal) FreteTotal, sum(Cnh.ValorDaNota) ValorDaNota from "
    "VIAGEMMANIFESTOCONHECIMENTO ManCnh left join CONHECIMENTO Cnh on (Cnh.FilialLancamento=ManCnh.FilialLancamento and "
    "Cnh.Controle=ManCnh.Controle) where ManCnh.Filial=:Filial and ManCnh.NumeroDaViagem=:Viagem   and ManCnh.Serie=:Serie and "
    "ManCnh.Manifesto=:Manifesto group by Cnh.CifFob ";
// One bill, for the second listing.
constexpr auto FigurasDoConhecimentoEmitido =
    "Select CifFob,Peso,FreteTotal,ValorDaNota from CONHECIMENTO where FilialLancamento=:P0 and Controle=:P1";

// The login is compared without regard to case, the level as exact text. The level is an equality
// test and not a minimum: with "3" asked for, a user of level "9" does not pass by level.
bool administraOsEmitidos(const QString &login, const QString &nivel, const char *nivelQueVeTudo)
{
    const QString l = login.trimmed().toUpper();
    return l == QLatin1String("MASTER") || l == QLatin1String("ADMINISTRADOR") || nivel.trimmed() == QLatin1String(nivelQueVeTudo);
}

} // namespace

// The list of manifests to a branch offers every origin to any user. The list of manifests from a
// branch does so for an administrator or level "3"; other users get their session's branch as the
// single choice.
QStringList origensDosEmitidos(ListaDosEmitidos tipo, const QStringList &filiais, const QString &login, const QString &nivel,
                               const QString &entradaDaSessao)
{
    if (tipo == ListaDosEmitidos::ParaAFilial)
        return QStringList{QStringLiteral("Todas")} + filiais;
    if (administraOsEmitidos(login, nivel, "3"))
        return QStringList{QStringLiteral("TODAS")} + filiais;
    return {entradaDaSessao};
}

// Mirrors the origins with the roles exchanged, but the level that opens the full list is "9"
// here. That full list has no entry for all branches, because Imprimir does not translate one for
// this kind of list: the text would be cut to its first two characters and sent as a branch code.
QStringList destinosDosEmitidos(ListaDosEmitidos tipo, const QStringList &filiais, const QString &login, const QString &nivel,
                                const QString &entradaDaSessao)
{
    if (tipo == ListaDosEmitidos::DaFilial)
        return QStringList{QStringLiteral("TODAS")} + filiais;
    if (administraOsEmitidos(login, nivel, "9"))
        return filiais;
    return {entradaDaSessao};
}

TForm_BaseDosEmitidos::TForm_BaseDosEmitidos(ListaDosEmitidos tipo, remote::ConnectionBroker *operacional,
                                             remote::ConnectionBroker *licenca, QWidget *parent)
    : QWidget(parent), m_tipo(tipo), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional)),
      m_licenca(registers::conexao(licenca, registers::Servidor::Licenca))
{
    // The window deletes itself when closed, so it has to be created with new and no pointer to it
    // may be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    ClientDataSet_ViaRel = registers::novoDataSet(this, "ClientDataSet_ViaRel", m_operacional,
                                                  QStringLiteral("DataSetProvider_ViaRel"));
    // Has no fixed statement: somaFiguras sets the command text before each opening.
    ClientDataSet_Figuras = registers::novoDataSet(this, "ClientDataSet_Figuras", m_operacional, QStringLiteral("DataSetProvider_Geral"));

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Imprimir = botaoDaBarra(barra, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    barra->addStretch();

    auto *campos = new QGridLayout;
    raiz->addLayout(campos);
    campos->addWidget(new QLabel(QString::fromUtf8("Período"), this), 0, 0);
    auto *pesquisa = new shell::PainelDePesquisa(this);
    DateEdit_Inicial = pesquisa->criaData("DateEdit_Inicial");
    DateEdit_Final = pesquisa->criaData("DateEdit_Final");
    auto *periodo = new QHBoxLayout;
    periodo->addWidget(DateEdit_Inicial);
    periodo->addWidget(DateEdit_Final);
    periodo->addStretch();
    campos->addLayout(periodo, 0, 1);
    campos->addWidget(new QLabel(QString::fromUtf8("Série"), this), 1, 0);
    Edit_Serie = nomeado(new QLineEdit(this), "Edit_Serie");
    Edit_Serie->setMaxLength(12);
    Edit_Serie->setMaximumWidth(110);
    Edit_Serie->setToolTip(QString::fromUtf8("Informe a Série do Conhecimento ou deixe em branco para listar todas as séries"));
    campos->addWidget(Edit_Serie, 1, 1);
    campos->addWidget(new QLabel(QStringLiteral("Filial Origem"), this), 2, 0);
    ComboBox_FilialOrigem = nomeado(new QComboBox(this), "ComboBox_FilialOrigem");
    campos->addWidget(ComboBox_FilialOrigem, 2, 1);
    campos->addWidget(new QLabel(QStringLiteral("Filial Destino"), this), 3, 0);
    ComboBox_FilialDestino = nomeado(new QComboBox(this), "ComboBox_FilialDestino");
    campos->addWidget(ComboBox_FilialDestino, 3, 1);
    ProgressBar = nomeado(new QProgressBar(this), "ProgressBar");
    raiz->addWidget(ProgressBar);
    raiz->addStretch();

    connect(BitBtn_Imprimir, &QToolButton::clicked, this, &TForm_BaseDosEmitidos::Imprimir);
    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Limits Esc to the moments when the focus is in this window or one of its children, so that
    // it does not close this screen from another one.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &QWidget::close);

    // Opening: the period ends today, by the workstation's date, as the screen always had it.
    const shell::TConfig &c = shell::Config();
    // Thirty days back with both ends included makes 31 days: on 31 March the period starts on 1
    // March.
    DateEdit_Inicial->setDate(QDate::currentDate().addDays(-30));
    DateEdit_Final->setDate(QDate::currentDate());
    // The series is just a starting value that the user can change or clear; the installation's
    // configuration chooses between the two.
    Edit_Serie->setText(instalacao::emitidosNaSerieMDFe(c) ? QStringLiteral("MDFe") : QStringLiteral("VIA"));
    QStringList filiais;
    QString daSessao;
    ClientDataSet *f = registers::novoDataSet(this, "ClientDataSet_Filial", m_operacional, QStringLiteral("DataSetProvider_Geral"),
                                              QString::fromUtf8(consulta::FiliaisDaImpressao));
    f->open();
    for (f->first(); !f->eof(); f->next()) {
        const QString codigo = f->fieldByName(QStringLiteral("Filial"))->asString().trimmed();
        const QString entrada = codigo + u' ' + f->fieldByName(QStringLiteral("Sigla"))->asString().trimmed();
        // The code must come first in the entry, since argumento later takes the branch from its
        // first two characters.
        filiais << entrada;
        if (codigo == c.Filial.trimmed())
            daSessao = entrada;
    }
    f->close();
    // When the session's branch is not among those read, its bare code serves as the entry;
    // argumento gets the same code from it as from a full entry.
    if (daSessao.isEmpty())
        daSessao = c.Filial.trimmed();
    // Filling an empty combo box selects its first entry, so the screen opens on "TODAS" wherever
    // that entry is offered.
    ComboBox_FilialOrigem->addItems(origensDosEmitidos(tipo, filiais, c.Login, c.Nivel, daSessao));
    ComboBox_FilialDestino->addItems(destinosDosEmitidos(tipo, filiais, c.Login, c.Nivel, daSessao));
    resize(520, 260);
}

TForm_BaseDosEmitidos::~TForm_BaseDosEmitidos() = default;

// Turns the chosen entry into the server's argument: "03 ABC" gives "03", and the entry for all
// branches gives "%", the SQL wildcard. The comparison is made in upper case because the lists
// spell that entry both "Todas" and "TODAS".
QString TForm_BaseDosEmitidos::argumento(const QComboBox *lista, bool podeSerTodas) const
{
    const QString t = lista->currentText();
    if (podeSerTodas && t.toUpper() == QLatin1String("TODAS"))
        return QStringLiteral("%");
    return t.left(2);
}

// Adds the weight, freight and goods value of one manifest to r, by kind of bill. The caller must
// have ClientDataSet_ViaRel on the manifest's row and the key texts of r already filled, as one
// branch reads the former and the other the latter.
void TForm_BaseDosEmitidos::somaFiguras(printouts::ManifestoDaListagem &r)
{
    ClientDataSet *q = ClientDataSet_Figuras;
    // Adds up whatever rows the open query returned, one or many, and closes it so that the next
    // statement starts from a closed dataset. No rows leave r unchanged.
    const auto some = [&r, q] {
        for (q->first(); !q->eof(); q->next())
            r.soma(q->fieldByName(QStringLiteral("CifFob"))->asString(), q->fieldByName(QStringLiteral("Peso"))->asFloat(),
                   q->fieldByName(QStringLiteral("FreteTotal"))->asFloat(), q->fieldByName(QStringLiteral("ValorDaNota"))->asFloat());
        q->close();
    };
    // One query per manifest: the server groups the bills, so five bills of two kinds come back as
    // two rows.
    if (m_tipo == ListaDosEmitidos::DaFilial) {
        q->setCommandText(QString::fromUtf8(FigurasAgrupadasDosEmitidos));
        q->setParam(QStringLiteral("Filial"), r.filial);
        q->setParam(QStringLiteral("Viagem"), r.viagem);
        q->setParam(QStringLiteral("Serie"), r.serie);
        q->setParam(QStringLiteral("Manifesto"), r.manifesto);
        q->open();
        some();
        return;
    }
    // The bills come nested in the current manifest's row, and each one costs a query of its own,
    // so a manifest of five bills makes five calls.
    ClientDataSet *cnh = ClientDataSet_ViaRel->fieldByName(QStringLiteral("SQLDataSet_ViaRelCnh"))->nestedDataSet();
    for (cnh->first(); !cnh->eof(); cnh->next()) {
        q->setCommandText(QString::fromUtf8(FigurasDoConhecimentoEmitido));
        q->setParam(QStringLiteral("P0"), cnh->fieldByName(QStringLiteral("FilialLancamento"))->asString());
        q->setParam(QStringLiteral("P1"), cnh->fieldByName(QStringLiteral("Controle"))->asString());
        q->open();
        some();
    }
}

void TForm_BaseDosEmitidos::Imprimir()
{
    // A list with entries always has one selected, so an empty text means a list that could not be
    // filled or a session without a branch.
    if (ComboBox_FilialOrigem->currentText().isEmpty()) {
        ui::showMessage(QStringLiteral("Escolha uma Filial de Origem"));
        return;
    }
    if (ComboBox_FilialDestino->currentText().isEmpty()) {
        ui::showMessage(QStringLiteral("Escolha uma Filial de Destino"));
        return;
    }
    const bool daFilial = m_tipo == ListaDosEmitidos::DaFilial;
    const QString origem = argumento(ComboBox_FilialOrigem, true);
    // All destinations can be asked for just in the list of manifests from a branch, in step with
    // what destinosDosEmitidos offers.
    const QString destino = argumento(ComboBox_FilialDestino, daFilial);
    QList<printouts::ManifestoDaListagem> linhas;
    try {
        shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Manifestos de Viagem"));
        // The filters travel in this call and not in the dataset, which gets no parameters here;
        // the call therefore has to come before the opening below. The series goes as typed, and
        // an empty one asks for every series.
        m_operacional->appServer().call(QStringLiteral("ConsultaManifestoEmitido"),
                                        {origem, DateEdit_Inicial->date(), DateEdit_Final->date(), Edit_Serie->text(), destino});
        // Closed first so that a second print fetches the new result instead of keeping the rows
        // of the previous one.
        ClientDataSet_ViaRel->close();
        ClientDataSet_ViaRel->open();
        shell::FechaProcessa();
    } catch (const std::exception &e) {
        // The waiting notice is taken down on failure too, and before the message, so that it does
        // not stay on the screen behind it.
        shell::FechaProcessa();
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    ProgressBar->setValue(0);
    // One step per manifest. The bar moves while the listing is printed, through the callback
    // given below, and not while the figures are read.
    ProgressBar->setMaximum(int(ClientDataSet_ViaRel->recordCount()));
    if (ClientDataSet_ViaRel->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Movimento para este Período"));
        return;
    }
    // The rows are all collected before the printing starts, so an error while reading the figures
    // shows its message and prints nothing.
    try {
        ClientDataSet *v = ClientDataSet_ViaRel;
        for (v->first(); !v->eof(); v->next()) {
            printouts::ManifestoDaListagem r;
            const auto t = [v](const char *n) { return v->fieldByName(QLatin1String(n))->asString().trimmed(); };
            r.filial = t("Filial");
            r.viagem = t("NumeroDaViagem");
            r.placa = t("Placa");
            r.serie = t("Serie");
            r.manifesto = t("Manifesto");
            r.destino = t("FilialDestino");
            r.emissao = v->fieldByName(QStringLiteral("Emissao"))->asDate();
            // Called while the dataset still stands on this manifest and after its keys are set,
            // both of which the totals need.
            somaFiguras(r);
            linhas << r;
        }
        // The time of issue comes from the licence connection's server and not from the
        // workstation, unlike the period's default dates. The destination is printed as the user
        // sees it in the list, not as the argument sent to the server.
        const printouts::CabecalhoDosEmitidos cabecalho{
            registers::DataHoraDoServidor(m_licenca).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")), shell::Config().Filial.trimmed(),
            ComboBox_FilialDestino->currentText(), DateEdit_Inicial->date(), DateEdit_Final->date()};
        const auto tipo = daFilial ? printouts::ListagemDosEmitidos::DaFilial : printouts::ListagemDosEmitidos::ParaAFilial;
        printouts::MolduraDoManifesto m(printouts::configuracaoDosEmitidos(tipo), true);
        // The callback captures local variables by reference, so it must not be kept beyond this
        // call.
        m.imprime(int(linhas.size()), [&](printouts::MolduraDoManifesto &mm) {
            printouts::imprimeListagemDosEmitidos(mm, tipo, cabecalho, linhas,
                                                  [this] { ProgressBar->setValue(ProgressBar->value() + 1); });
        });
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
    }
}

// Fixes the kind to manifests from a branch: the origin depends on the user's rights, and any
// destination may be chosen.
TForm_RelacaoDeManifestosEmitidos::TForm_RelacaoDeManifestosEmitidos(remote::ConnectionBroker *operacional,
                                                                     remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_BaseDosEmitidos(ListaDosEmitidos::DaFilial, operacional, licenca, parent)
{
    setObjectName(QStringLiteral("Form_RelacaoDeManifestosEmitidos"));
    setWindowTitle(QString::fromUtf8("Relatório de Manifestos Emitidos"));
}

// Must run before the screen is asked for by this name. Each request builds a new window, which
// frees itself on closing.
void registraTelaDeManifestosEmitidos()
{
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeManifestosEmitidos"), [] { return new TForm_RelacaoDeManifestosEmitidos; });
}

} // namespace cv::manifests
