#include "invoices/NotaFiscalCadastro.h"
#include "platform/ui/DateEdit.h"

#include "invoices/Consultas.h"
#include "invoices/Instalacao.h"
#include "invoices/LancamentoRegras.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/EditMask.h"
#include "platform/ui/KeyInput.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/RegisterScreen.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/ClienteBasicoConsulta.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "platform/text/NumberFormat.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::invoices {

using data::ClientDataSet;
namespace q = consulta;

namespace {

std::function<bool()> &ganchoDaBibliotecaNFe()
{
    static std::function<bool()> g;
    return g;
}

QString utf(const char *t) { return QString::fromUtf8(t); }

constexpr auto MensagemSemBiblioteca =
    "Você não possui os arquivos necessário para utilizar este recurso!\rEntre em contato com o Administrador do Sistema";
constexpr auto MensagemCteEnviadoTela = "CT-e já enviado ao SEFAZ não pode mais ser alterado!";
constexpr auto ProviderGeralLanc = "DataSetProvider_Geral";
constexpr auto PlaceholderDoControle = "000000000000";

const char *const kTiposDePesquisa[] = {"Número de controle", "Por Período", "Fantasia remetente", "Razão social remetente",
                                        "Fantasia destinatário", "Razão social destinatário", "Calcular Frete",
                                        "Número do Documento"};
enum TipoDePesquisaLanc { PorControle, PorPeriodo, FantasiaRem, RazaoRem, FantasiaDes, RazaoDes, CalcularFrete, PorDocumento };

ClientDataSet *novoDataSet(QObject *dono, const char *nome, remote::ConnectionBroker *broker, const char *provider)
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    if (broker)
        ds->setRemoteServer(broker);
    if (provider)
        ds->setProviderName(QLatin1String(provider));
    return ds;
}

ClientDataSet *aninhado(QObject *dono, const char *nome, ClientDataSet *mestre, const char *campo)
{
    auto *ds = new ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setDataSetField(mestre, QLatin1String(campo));
    return ds;
}

ui::DBEdit *dbEdit(QWidget *pai, const char *nome, ClientDataSet *ds, const char *campo)
{
    auto *e = new ui::DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDataField(ds, QLatin1String(campo));
    return e;
}

QPushButton *botaoLanc(QWidget *pai, const char *nome, const char *texto)
{
    auto *b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLabel *rotuloLanc(QWidget *pai, const char *nome, const char *texto)
{
    auto *l = new QLabel(QString::fromUtf8(texto), pai);
    l->setObjectName(QLatin1String(nome));
    return l;
}

} // namespace

void setBibliotecaNFeDisponivel(std::function<bool()> disponivel) { ganchoDaBibliotecaNFe() = std::move(disponivel); }

namespace {
std::function<void(TForm_NotaFiscalCadastro &)> &ganchoDaChaveDeAcessoNFe()
{
    static std::function<void(TForm_NotaFiscalCadastro &)> g;
    return g;
}
} // namespace

void setAberturaDaChaveDeAcessoNFe(std::function<void(TForm_NotaFiscalCadastro &)> abre) { ganchoDaChaveDeAcessoNFe() = std::move(abre); }

TForm_NotaFiscalCadastro::TForm_NotaFiscalCadastro(remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                                                   remote::ConnectionBroker *faturamento, QWidget *parent)
    : QWidget(parent),
      m_operacional(operacional ? operacional : shell::dmConexao().ConnectionBroker_Operacional),
      m_licenca(licenca ? licenca : shell::dmConexao().ConnectionBroker_Licenca),
      m_faturamento(faturamento ? faturamento : shell::dmConexao().ConnectionBroker_Faturamento)
{
    setObjectName(QStringLiteral("Form_NotaFiscalCadastro"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(utf(LegendaLancamento));
    abreChaveDeAcessoNFe = [this] {
        if (const auto &abre = ganchoDaChaveDeAcessoNFe())
            abre(*this);
    };

    ClientDataSet_Conhecimento = novoDataSet(this, "ClientDataSet_Conhecimento", m_operacional, "DataSetProvider_Conhecimento");
    ClientDataSet_Conhecimento->setCommandText(QLatin1String(q::Conhecimento));
    ClientDataSet_CnhNotaFiscal = aninhado(this, "ClientDataSet_CnhNotaFiscal", ClientDataSet_Conhecimento, "SQLDataSet_CnhNotaFiscal");
    ClientDataSet_Cubagem = aninhado(this, "ClientDataSet_Cubagem", ClientDataSet_Conhecimento, "SQLDataSet_Cubagem");
    ClientDataSet_LocalDeEntrega = aninhado(this, "ClientDataSet_LocalDeEntrega", ClientDataSet_Conhecimento, "SQLDataSet_LocalDeEntrega");
    ClientDataSet_LocalDeSaida = aninhado(this, "ClientDataSet_LocalDeSaida", ClientDataSet_Conhecimento, "SQLDataSet_LocalDeSaida");
    ClientDataSet_CnhRedespacho = aninhado(this, "ClientDataSet_CnhRedespacho", ClientDataSet_Conhecimento, "SQLDataSet_CnhRedespacho");
    ClientDataSet_CnhAEmbarcar = aninhado(this, "ClientDataSet_CnhAEmbarcar", ClientDataSet_Conhecimento, "SQLDataSet_CnhAEmbarcar");
    ClientDataSet_CnhColeta = aninhado(this, "ClientDataSet_CnhColeta", ClientDataSet_Conhecimento, "SQLDataSet_Coleta");
    ClientDataSet_ConhecimentoAFaturar =
        aninhado(this, "ClientDataSet_ConhecimentoAFaturar", ClientDataSet_Conhecimento, "SQLDataSet_ConhecimentoAFaturar");
    ClientDataSet_Observacao = aninhado(this, "ClientDataSet_Observacao", ClientDataSet_Conhecimento, "SQLDataSet_Observacao");

    ClientDataSet_Remetente = novoDataSet(this, "ClientDataSet_Remetente", m_licenca, "DataSetProvider_ClienteLicenca");
    ClientDataSet_Destinatario = novoDataSet(this, "ClientDataSet_Destinatario", m_licenca, "DataSetProvider_ClienteLicenca");
    ClientDataSet_Consignatario = novoDataSet(this, "ClientDataSet_Consignatario", m_licenca, "DataSetProvider_ClienteLicenca");
    ClientDataSet_ResponsavelPeloFrete =
        novoDataSet(this, "ClientDataSet_ResponsavelPeloFrete", m_operacional, "DataSetProvider_ResponsavelPeloFrete");
    ClientDataSet_Pesquisa = novoDataSet(this, "ClientDataSet_Pesquisa", m_operacional, ProviderGeralLanc);
    ClientDataSet_FilialOrigem = novoDataSet(this, "ClientDataSet_FilialOrigem", m_operacional, ProviderGeralLanc);
    ClientDataSet_FilialDestino = novoDataSet(this, "ClientDataSet_FilialDestino", m_operacional, ProviderGeralLanc);
    ClientDataSet_Serie = novoDataSet(this, "ClientDataSet_Serie", m_operacional, ProviderGeralLanc);
    ClientDataSet_CtrcServico = novoDataSet(this, "ClientDataSet_CtrcServico", m_operacional, ProviderGeralLanc);
    ClientDataSet_ConhecimentoProduto = novoDataSet(this, "ClientDataSet_ConhecimentoProduto", m_operacional, ProviderGeralLanc);
    ClientDataSet_TabelaDoVeiculo = novoDataSet(this, "ClientDataSet_TabelaDoVeiculo", m_operacional, ProviderGeralLanc);
    ClientDataSet_ClienteEdi = novoDataSet(this, "ClientDataSet_ClienteEdi", m_operacional, ProviderGeralLanc);
    ClientDataSet_CnhLocalColetaEntrega = novoDataSet(this, "ClientDataSet_CnhLocalColetaEntrega", m_operacional, ProviderGeralLanc);
    ClientDataSet_CnhCalcularDeAte = novoDataSet(this, "ClientDataSet_CnhCalcularDeAte", m_operacional, ProviderGeralLanc);
    ClientDataSet_Geral = novoDataSet(this, "ClientDataSet_Geral", m_operacional, ProviderGeralLanc);
    ClientDataSet_Cotacao = novoDataSet(this, "ClientDataSet_Cotacao", m_operacional, ProviderGeralLanc);
    ClientDataSet_CotacaoItem = novoDataSet(this, "ClientDataSet_CotacaoItem", m_operacional, ProviderGeralLanc);
    ClientDataSet_ExisteNf = novoDataSet(this, "ClientDataSet_ExisteNf", m_operacional, ProviderGeralLanc);
    for (auto [nome, expressao] : {std::pair{"TotalVolumes", "Sum(Volumes)"}, {"TotalPeso", "Sum(Peso)"},
                                   {"TotalDaNota", "Sum(ValorDaNota)"}, {"TotalUnidades", "Sum(Unidades)"},
                                   {"TotalDePalete", "Sum(QuantidadeDePalete)"}})
        ClientDataSet_CnhNotaFiscal->addAggregate({QLatin1String(nome), QLatin1String(expressao), {}});
    ClientDataSet_CnhNotaFiscal->onNewRecord = [this](ClientDataSet &nf) { defaultsDaNota(nf); };
    connect(ClientDataSet_CnhNotaFiscal, &ClientDataSet::recordChanged, this, [this](data::Field *f) {
        if (f && (f->fieldName() == QLatin1String("Peso") || f->fieldName() == QLatin1String("ValorDaNota")))
            FreteCalculado = false;
    });
    connect(ClientDataSet_Conhecimento, &ClientDataSet::recordChanged, this, [this](data::Field *f) {
        if (!f || f->fieldName() != QLatin1String("CnpjConsignatario") || !ClientDataSet_Conhecimento->active())
            return;
        try {
            reabre(ClientDataSet_Consignatario, q::Consignatario, {f->asString()});
        } catch (const std::exception &) {
        }
    });
    auto itensDaCotacao = [this](ClientDataSet &cot) {
        if (cot.isEmpty()) {
            ClientDataSet_CotacaoItem->close();
            return;
        }
        reabre(ClientDataSet_CotacaoItem, q::CotacaoItens, {campo(&cot, "FilialLancamento"), campo(&cot, "Controle")});
    };
    ClientDataSet_Cotacao->afterOpen = itensDaCotacao;
    ClientDataSet_Cotacao->afterScroll = itensDaCotacao;

    ClientDataSet_Conhecimento->afterOpen = [this](ClientDataSet &) {
        // the server stores every detail row under the bill's key
        for (ClientDataSet *d : {ClientDataSet_CnhNotaFiscal, ClientDataSet_Cubagem, ClientDataSet_LocalDeEntrega,
                                 ClientDataSet_LocalDeSaida, ClientDataSet_CnhRedespacho, ClientDataSet_CnhAEmbarcar,
                                 ClientDataSet_CnhColeta, ClientDataSet_ConhecimentoAFaturar, ClientDataSet_Observacao})
            for (const char *chave : {"FilialLancamento", "Controle"})
                if (data::Field *f = d->findField(QLatin1String(chave)))
                    f->setRequired(false);
        avaliaTrava();
        mostraDisponibilizarFaturamento();
    };
    ClientDataSet_Conhecimento->afterScroll = [this](ClientDataSet &) {
        avaliaTrava();
        mostraDisponibilizarFaturamento();
    };
    // The lock holds against every writer on this screen, not only the visible controls.
    auto recusa = [this](ClientDataSet &) {
        if (m_travado)
            throw data::DataSetError(utf(MensagemCteEnviadoTela));
    };
    for (ClientDataSet *ds : {ClientDataSet_Conhecimento, ClientDataSet_CnhNotaFiscal}) {
        ds->beforeEdit = recusa;
        ds->beforeInsert = recusa;
        ds->beforeDelete = recusa;
    }
    ClientDataSet_Observacao->beforeInsert = [this](ClientDataSet &ds) {
        QString ultima;
        if (!ds.isEmpty()) {
            ds.last();
            ultima = ds.fieldByName(QStringLiteral("Linha"))->asString();
        }
        ProximaLinhaDeObservacao = proximaLinhaDeObservacao(ultima);
    };
    ClientDataSet_Observacao->onNewRecord = [this](ClientDataSet &ds) {
        ds.fieldByName(QStringLiteral("Linha"))->setAsString(ProximaLinhaDeObservacao);
    };
    connect(ClientDataSet_Conhecimento, &ClientDataSet::stateChanged, this, [this] { atualizaNavegador(); });

    auto *raiz = new QVBoxLayout(this);
    montaBarra();
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto pagina = [this](const char *nome, const char *legenda) {
        auto *w = new QWidget(PageControl);
        w->setObjectName(QLatin1String(nome));
        PageControl->addTab(w, utf(legenda));
        return w;
    };
    montaPesquisa(pagina("TabSheet_Pesquisar", "   &Pesquisar   "));
    montaPartes(pagina("TabSheet_RemetenteDestinatario", " &Remetente-Destinatário "));
    montaDados(pagina("TabSheet_DadosDaNotaFiscal", "  &Dados da Nota Fiscal   "));
    montaComplementares(pagina("TabSheet_DadosComplementares", "Dados &Complementares  "));
    montaLocais();
    connect(PageControl, &QTabWidget::currentChanged, this, [this](int p) { aoMudarDePagina(p); });
    raiz->addWidget(PageControl, 1);

    CheckBox_Leitor = new QCheckBox(utf("Usar Leitor de Código de Barras para Importar os dados da NF-e junto ao SEFAZ"), this);
    CheckBox_Leitor->setObjectName(QStringLiteral("CheckBox_Leitor"));
    CheckBox_Leitor->setChecked(true);
    CheckBox_LeituraAutomatica = new QCheckBox(utf("Usar o modo automático de leitura da Imagem Captcha"), this);
    CheckBox_LeituraAutomatica->setObjectName(QStringLiteral("CheckBox_LeituraAutomatica"));
    CheckBox_LeituraAutomatica->setVisible(false);
    raiz->addWidget(CheckBox_Leitor);
    raiz->addWidget(CheckBox_LeituraAutomatica);

    // --- new entry, confirm and cancel ---
    montaConfirma();
    montaFrete();
    montaCubagem();
    // ---
    qApp->installEventFilter(this);
    criacao();
    freight::setNotaEmLancamento(this);
    atualizaNavegador();
}

TForm_NotaFiscalCadastro::~TForm_NotaFiscalCadastro()
{
    qApp->removeEventFilter(this);
    if (freight::notaEmLancamento() == this)
        freight::setNotaEmLancamento(nullptr);
    // the bill's dataset goes with the window's children; it sends nothing more
    ClientDataSet_Conhecimento->setRemoteServer(m_operacional);
    delete m_gravacao;
}

// --- building --------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::montaBarra()
{
    auto *barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("ToolBar_Principal"));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    auto botao = [&](const char *nome, const char *texto) {
        auto *b = new QToolButton(barra);
        b->setObjectName(QLatin1String(nome));
        b->setText(utf(texto));
        // a tool bar shows or hides its widgets through their actions
        b->setProperty("cvAcao", QVariant::fromValue(static_cast<QObject *>(barra->addWidget(b))));
        return b;
    };
    ToolButton_Fechar = botao("ToolButton_Fechar", "&Fechar");
    ToolButton_Configurar = botao("ToolButton_Configurar", "Configurar");
    ToolButton_Proximo = botao("ToolButton_Proximo", "F10");
    ToolButton_Anterior = botao("ToolButton_Anterior", "F9 ");
    ToolButton_Ultimo = botao("ToolButton_Ultimo", "Ultimo");
    ToolButton_Novo = botao("ToolButton_Novo", "&Novo F5");
    ToolButton_Deletar = botao("ToolButton_Deletar", "&Deletar  F8");
    ToolButton_Confirmar = botao("ToolButton_Confirmar", "&Confirmar F6");
    ToolButton_Cancelar = botao("ToolButton_Cancelar", "&Cancelar F7");
    ToolButton_Ajuda = botao("ToolButton_Ajuda", "Ajuda");
    ToolButton_Etiquetas = botao("ToolButton_Etiquetas", "   Etiquetas");
    ToolButton_Calculadora = botao("ToolButton_Calculadora", "Calculadora (ESC)");
    ToolButton_Impressora = botao("ToolButton_Impressora", "Impressora");
    ToolButton_ImpMinuta = botao("ToolButton_ImpMinuta", "Imp. Minuta");
    layout()->addWidget(barra);

    ClientDataSet *c = ClientDataSet_Conhecimento;
    connect(ToolButton_Fechar, &QToolButton::clicked, this, &QWidget::close);
    for (QToolButton *b : {ToolButton_Configurar, ToolButton_Impressora})
        connect(b, &QToolButton::clicked, this, [this] {
            shell::ConfiguraImpressora(this, QStringLiteral("PrinterSetupDialog_Lancamento"));
        });
    connect(ToolButton_Proximo, &QToolButton::clicked, this, [c] { c->next(); });
    connect(ToolButton_Anterior, &QToolButton::clicked, this, [c] { c->prior(); });
    connect(ToolButton_Ultimo, &QToolButton::clicked, this, [c] { c->last(); });
    // "&Novo F5", "&Confirmar F6" and "&Cancelar F7": montaConfirma (NotaFiscalCadastroConfirma.cpp)
    connect(ToolButton_Deletar, &QToolButton::clicked, this, [this] { DeletarConhecimento(); });
    if (auto *acao = qobject_cast<QAction *>(ToolButton_Etiquetas->property("cvAcao").value<QObject *>()))
        acao->setVisible(instalacao::botaoDeEtiquetas(shell::Config()));
}

void TForm_NotaFiscalCadastro::montaPesquisa(QWidget *p)
{
    auto *l = new QVBoxLayout(p);
    ComboBox_Pesquisar = new QComboBox(p);
    ComboBox_Pesquisar->setObjectName(QStringLiteral("ComboBox_Pesquisar"));
    for (const char *t : kTiposDePesquisa)
        ComboBox_Pesquisar->addItem(utf(t));
    l->addWidget(ComboBox_Pesquisar);

    Panel_Numero = new QWidget(p);
    Panel_Numero->setObjectName(QStringLiteral("Panel_Numero"));
    auto *ln = new QHBoxLayout(Panel_Numero);
    Label_Numero = rotuloLanc(Panel_Numero, "Label_Numero", "Filial/Controle");
    MaskEdit_FilialControle = new QLineEdit(Panel_Numero);
    MaskEdit_FilialControle->setObjectName(QStringLiteral("MaskEdit_FilialControle"));
    MaskEdit_FilialControle->setMaxLength(2);
    MaskEdit_FilialControle->setMaximumWidth(40);
    MaskEdit_Controle = new QLineEdit(Panel_Numero);
    MaskEdit_Controle->setObjectName(QStringLiteral("MaskEdit_Controle"));
    MaskEdit_Controle->setMaxLength(12);
    BitBtn_PesquisarNumero = botaoLanc(Panel_Numero, "BitBtn_PesquisarNumero", "Pesquisar");
    ln->addWidget(Label_Numero);
    ln->addWidget(MaskEdit_FilialControle);
    ln->addWidget(MaskEdit_Controle);
    ln->addWidget(BitBtn_PesquisarNumero);
    ln->addStretch();
    l->addWidget(Panel_Numero);

    auto data = [](QWidget *pai, const char *nome) {
        auto *d = new cv::ui::DateEdit(pai);
        d->setObjectName(QLatin1String(nome));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    Panel_Periodo = new QWidget(p);
    Panel_Periodo->setObjectName(QStringLiteral("Panel_Periodo"));
    auto *lp = new QHBoxLayout(Panel_Periodo);
    DateEdit_PeriodoInicial = data(Panel_Periodo, "DateEdit_PeriodoInicial");
    DateEdit_PeriodoFinal = data(Panel_Periodo, "DateEdit_PeriodoFinal");
    BitBtn_PesquisarPeriodo = botaoLanc(Panel_Periodo, "BitBtn_PesquisarPeriodo", "Pesquisar");
    lp->addWidget(new QLabel(utf("Período"), Panel_Periodo));
    lp->addWidget(DateEdit_PeriodoInicial);
    lp->addWidget(DateEdit_PeriodoFinal);
    lp->addWidget(BitBtn_PesquisarPeriodo);
    lp->addStretch();
    l->addWidget(Panel_Periodo);

    Panel_Cliente = new QWidget(p);
    Panel_Cliente->setObjectName(QStringLiteral("Panel_Cliente"));
    auto *lc = new QHBoxLayout(Panel_Cliente);
    Edit_Cliente = new QLineEdit(Panel_Cliente);
    Edit_Cliente->setObjectName(QStringLiteral("Edit_Cliente"));
    DateEdit_ClienteInicial = data(Panel_Cliente, "DateEdit_ClienteInicial");
    DateEdit_ClienteFinal = data(Panel_Cliente, "DateEdit_ClienteFinal");
    BitBtn_PesquisarCliente = botaoLanc(Panel_Cliente, "BitBtn_PesquisarCliente", "Pesquisar");
    lc->addWidget(new QLabel(QStringLiteral("Cliente"), Panel_Cliente));
    lc->addWidget(Edit_Cliente, 1);
    lc->addWidget(new QLabel(utf("Data inicial de emissão"), Panel_Cliente));
    lc->addWidget(DateEdit_ClienteInicial);
    lc->addWidget(new QLabel(utf("Data final de emissão"), Panel_Cliente));
    lc->addWidget(DateEdit_ClienteFinal);
    lc->addWidget(BitBtn_PesquisarCliente);
    l->addWidget(Panel_Cliente);

    Panel_CalcularFrete = new QWidget(p);
    Panel_CalcularFrete->setObjectName(QStringLiteral("Panel_CalcularFrete"));
    auto *lf = new QHBoxLayout(Panel_CalcularFrete);
    BitBtn_CalcularFrete = botaoLanc(Panel_CalcularFrete, "BitBtn_CalcularFrete", "Calcular Frete");
    lf->addWidget(BitBtn_CalcularFrete);
    lf->addStretch();
    l->addWidget(Panel_CalcularFrete);

    CheckBox_CalculoAutomatico = new QCheckBox(utf("Habilita Calculo Automático"), p);
    CheckBox_CalculoAutomatico->setObjectName(QStringLiteral("CheckBox_CalculoAutomatico"));
    CheckBox_CalculoAutomatico->setVisible(false);
    l->addWidget(CheckBox_CalculoAutomatico);

    DBGrid_Pesquisa = shell::CriaGradeConsulta(p, ClientDataSet_Pesquisa,
                                               {{QStringLiteral("Controle"), {}, 110, {}},
                                                {QStringLiteral("Conhecimento"), QStringLiteral("Documento"), 100, {}},
                                                {QStringLiteral("SerieDoConhecimento"), utf("Série"), 70, {}},
                                                {QStringLiteral("DataDeCadastro"), utf("Lançamento"), 90, QStringLiteral("dd/mm/yyyy")},
                                                {QStringLiteral("Remetente"), {}, 260, {}},
                                                {QString(), QStringLiteral(" "), 12, {}},
                                                {QStringLiteral("Destinatario"), {}, 260, {}}},
                                               QStringLiteral("DBGrid_Pesquisa"));
    DBGrid_Pesquisa->horizontalHeader()->setMinimumSectionSize(4);
    DBGrid_Pesquisa->setColumnWidth(5, 12);
    l->addWidget(DBGrid_Pesquisa, 1);

    connect(ComboBox_Pesquisar, &QComboBox::currentIndexChanged, this, [this] { ComboBox_PesquisarChange(); });
    connect(BitBtn_PesquisarNumero, &QPushButton::clicked, this, [this] {
        ComboBox_Pesquisar->currentIndex() == PorDocumento ? pesquisaPorDocumento() : pesquisaPorControle();
    });
    connect(BitBtn_PesquisarPeriodo, &QPushButton::clicked, this, [this] { pesquisaPorPeriodo(); });
    connect(BitBtn_PesquisarCliente, &QPushButton::clicked, this, [this] { pesquisaPorCliente(); });
    ui::searchOnEnter(MaskEdit_Controle, BitBtn_PesquisarNumero);
    ui::searchOnEnter(Edit_Cliente, BitBtn_PesquisarCliente);
    ui::onFieldExit(MaskEdit_FilialControle, [this] { MaskEdit_Controle->setFocus(); });
    ui::onFieldExit(
        MaskEdit_Controle,
        [this] {
            if (ComboBox_Pesquisar->currentIndex() != PorControle || MaskEdit_Controle->text().trimmed().isEmpty())
                return;
            try {
                MaskEdit_Controle->setText(shell::IncrementaComZeros(MaskEdit_Controle->text().trimmed(), 0, 12));
            } catch (const shell::ErroDeConversao &) {
                return;
            }
            pesquisaPorControle();
        },
        {BitBtn_PesquisarNumero});
}

void TForm_NotaFiscalCadastro::montaPartes(QWidget *p)
{
    auto *l = new QVBoxLayout(p);
    auto parte = [&](const char *titulo, ui::MaskEdit *&texto, const char *nomeTexto, QComboBox *&tipo, const char *nomeTipo,
                     QStringList tipos, QLabel *&dados, const char *nomeDados, QCheckBox *&manter, const char *nomeManter,
                     const char *legendaManter) {
        auto *g = new QGroupBox(utf(titulo), p);
        auto *gl = new QGridLayout(g);
        texto = new ui::MaskEdit(g);
        texto->setObjectName(QLatin1String(nomeTexto));
        texto->setMaxLength(20);
        texto->setCnpjCpf(true);
        tipo = new QComboBox(g);
        tipo->setObjectName(QLatin1String(nomeTipo));
        tipo->addItems(tipos);
        dados = new QLabel(g);
        dados->setObjectName(QLatin1String(nomeDados));
        dados->setTextInteractionFlags(Qt::TextSelectableByMouse);
        manter = new QCheckBox(utf(legendaManter), g);
        manter->setObjectName(QLatin1String(nomeManter));
        gl->addWidget(tipo, 0, 0);
        gl->addWidget(texto, 0, 1);
        gl->addWidget(manter, 0, 2);
        gl->addWidget(dados, 1, 0, 1, 3);
        l->addWidget(g);
        return g;
    };
    parte("Remetente", MaskEdit_Remetente, "MaskEdit_Remetente", ComboBox_Remetente, "ComboBox_Remetente",
          {QStringLiteral("CNPJ"), QStringLiteral("FANTASIA"), utf("RAZÃO SOCIAL"), utf("CÓDIGO DO CLIENTE")},
          Label_RemetenteDados, "Label_RemetenteDados", CheckBox_ManterRemetente, "CheckBox_ManterRemetente",
          "Manter CNPJ Remetente");
    Edit_DANFE = new QLineEdit(p);
    Edit_DANFE->setObjectName(QStringLiteral("Edit_DANFE"));
    Edit_DANFE->setMaxLength(44);
    Edit_DANFE->setVisible(false);
    parte("Destinatário", MaskEdit_Destinatario, "MaskEdit_Destinatario", ComboBox_Destinatario, "ComboBox_Destinatario",
          {QStringLiteral("CNPJ"), QStringLiteral("FANTASIA"), utf("RAZÃO SOCIAL")}, Label_DestinatarioDados,
          "Label_DestinatarioDados", CheckBox_ManterDestinatario, "CheckBox_ManterDestinatario", "Manter CNPJ Destinatário");
    BitBtn_Pagina = botaoLanc(p, "BitBtn_Pagina", "Dados da Nota Fiscal >>");
    l->addWidget(BitBtn_Pagina, 0, Qt::AlignRight);
    l->addStretch();
    connect(BitBtn_Pagina, &QPushButton::clicked, this, [this] { BitBtn_PaginaClick(); });
    MaskEdit_Remetente->setToolTip(QStringLiteral("Tecle F2 para alterar dados do Remetente"));
    MaskEdit_Destinatario->setToolTip(utf("Tecle F3 para alterar dados do Destinatário"));
    // the CNPJ kind types into the CNPJ mask (eleven digits become a CPF); the others are free text
    auto mascara = [](ui::MaskEdit *e, QComboBox *tipo) {
        const bool cnpj = tipo->currentIndex() == 0;
        if (cnpj == e->cnpjCpf())
            return;
        e->setCnpjCpf(false);
        e->setEditMask(QString());
        e->setValue(QString());
        e->setCnpjCpf(cnpj);
    };
    connect(ComboBox_Remetente, &QComboBox::currentIndexChanged, this, [this, mascara] {
        mascara(MaskEdit_Remetente, ComboBox_Remetente);
        MaskEdit_Remetente->setFocus();
    });
    connect(ComboBox_Destinatario, &QComboBox::currentIndexChanged, this, [this, mascara] {
        mascara(MaskEdit_Destinatario, ComboBox_Destinatario);
        MaskEdit_Destinatario->setFocus();
    });
    ui::onFieldExit(ComboBox_Remetente, [this] { ComboBox_RemetenteExit(); });
    ui::onFieldExit(ComboBox_Destinatario, [this] { ComboBox_DestinatarioExit(); });
    auto guardaParte = [](const std::function<void()> &f) {
        try {
            f();
        } catch (const data::SilentAbort &) {
        } catch (const data::DataSetError &e) {
            ui::showMessage(e.message());
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    };
    ui::onFieldExit(MaskEdit_Remetente, [this, guardaParte] { guardaParte([this] { MaskEdit_RemetenteExit(); }); });
    ui::onFieldExit(MaskEdit_Destinatario, [this, guardaParte] { guardaParte([this] { MaskEdit_DestinatarioExit(); }); });
}

void TForm_NotaFiscalCadastro::montaDados(QWidget *p)
{
    ClientDataSet *c = ClientDataSet_Conhecimento, *nf = ClientDataSet_CnhNotaFiscal;
    auto *l = new QVBoxLayout(p);
    auto *topo = new QGridLayout;
    int col = 0;
    auto poe = [&](const char *rotulo, QWidget *w) {
        topo->addWidget(new QLabel(utf(rotulo), p), (col / 8) * 2, col % 8);
        topo->addWidget(w, (col / 8) * 2 + 1, col % 8);
        ++col;
    };
    DBEdit_FilialLancamento = dbEdit(p, "DBEdit_FilialLancamento", c, "FilialLancamento");
    DBEdit_Controle = dbEdit(p, "DBEdit_Controle", c, "Controle");
    DBEdit_Usuario = dbEdit(p, "DBEdit_Usuario", c, "Usuario");
    DBEdit_DataDeCadastro = dbEdit(p, "DBEdit_DataDeCadastro", c, "DataDeCadastro");
    for (ui::DBEdit *e : {DBEdit_FilialLancamento, DBEdit_Controle, DBEdit_Usuario})
        e->setReadOnly(true);
    DBEdit_DataDeCadastro->setReadOnly(!instalacao::dataDeCadastroEditavel(shell::Config()));
    DBComboBox_CifFob = new ui::DBComboBox(p);
    DBComboBox_CifFob->setObjectName(QStringLiteral("DBComboBox_CifFob"));
    DBComboBox_CifFob->addItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    DBComboBox_CifFob->setDataField(c, QStringLiteral("CifFob"));
    DBEdit_Natureza = dbEdit(p, "DBEdit_Natureza", c, "Natureza");
    DBEdit_Especie = dbEdit(p, "DBEdit_Especie", c, "Especie");
    auto lista = [&](const char *nome, const char *campo, ClientDataSet *fonte, const char *chave, const char *mostra) {
        auto *b = new ui::DBLookupComboBox(p);
        b->setObjectName(QLatin1String(nome));
        b->setDataField(c, QLatin1String(campo));
        b->setListSource(fonte, QLatin1String(chave), QLatin1String(mostra));
        return b;
    };
    DBLookupComboBox_Serie = lista("DBLookupComboBox_Serie", "SerieDoConhecimento", ClientDataSet_Serie, "Serie", "Serie");
    DBLookupComboBox_Servico = lista("DBLookupComboBox_Servico", "Servico", ClientDataSet_CtrcServico, "Servico", "Descricao");
    DBLookupComboBox_Produto =
        lista("DBLookupComboBox_Produto", "CodigoDoProduto", ClientDataSet_ConhecimentoProduto, "CodigoDoProduto", "Descricao");
    DBEdit_Modal = dbEdit(p, "DBEdit_Modal", c, "Modal");
    DBEdit_Modal->setReadOnly(true);
    DBComboBox_FatorDivisorio = new ui::DBComboBox(p);
    DBComboBox_FatorDivisorio->setObjectName(QStringLiteral("DBComboBox_FatorDivisorio"));
    for (int i = 1; i <= 8; ++i)
        DBComboBox_FatorDivisorio->addItem(QString::number(i));
    DBComboBox_FatorDivisorio->setDataField(c, QStringLiteral("FatorDivisorio"));
    Label_FatorDivisorio = rotuloLanc(p, "Label_FatorDivisorio", "Fator Divisório");
    Label_Servico = rotuloLanc(p, "Label_Servico", "");

    poe("Filial", DBEdit_FilialLancamento);
    poe("Controle", DBEdit_Controle);
    poe("Usuário", DBEdit_Usuario);
    poe("Lançamento", DBEdit_DataDeCadastro);
    poe("CIF/FOB", DBComboBox_CifFob);
    poe("Natureza", DBEdit_Natureza);
    poe("Espécie", DBEdit_Especie);
    poe("Série", DBLookupComboBox_Serie);
    poe("Serviço", DBLookupComboBox_Servico);
    poe("Produto", DBLookupComboBox_Produto);
    poe("Modal", DBEdit_Modal);
    topo->addWidget(Label_FatorDivisorio, 2, 3);
    topo->addWidget(DBComboBox_FatorDivisorio, 3, 3);
    topo->addWidget(Label_Servico, 3, 4, 1, 4);
    l->addLayout(topo);

    DBGrid_NotaFiscal = shell::CriaGradeConsulta(p, nf,
                                                 {{QStringLiteral("NotaFiscal"), QStringLiteral("Nota Fiscal"), 80, {}},
                                                  {QStringLiteral("SerieDaNota"), utf("Série"), 60, {}},
                                                  {QStringLiteral("Volumes"), {}, 60, {}},
                                                  {QStringLiteral("Peso"), {}, 80, QStringLiteral("###0.000")},
                                                  {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 100,
                                                   QStringLiteral("###,##0.00")}},
                                                 QStringLiteral("DBGrid_NotaFiscal"));
    {
        auto *grade = new QHBoxLayout;
        auto *navegador = new QVBoxLayout;
        auto botao = [&](const char *nome, const char *texto, const char *dica) {
            auto *b = new QToolButton(p);
            b->setObjectName(QLatin1String(nome));
            b->setText(utf(texto));
            b->setToolTip(utf(dica));
            b->setFocusPolicy(Qt::NoFocus);
            navegador->addWidget(b);
            return b;
        };
        Navegador_Anterior = botao("Navegador_Anterior", "<", "Registro anterior");
        Navegador_Proximo = botao("Navegador_Proximo", ">", "Próximo registro");
        Navegador_Novo = botao("Navegador_Novo", "+", "Novo registro de nota fiscal");
        Navegador_Confirmar = botao("Navegador_Confirmar", "✓", "Confirmar registro");
        navegador->addStretch();
        grade->addWidget(DBGrid_NotaFiscal, 1);
        grade->addLayout(navegador);
        l->addLayout(grade, 1);
        auto guarda = [](const std::function<void()> &f) {
            try {
                f();
            } catch (const data::SilentAbort &) {
            } catch (const data::DataSetError &e) {
                ui::showMessage(e.message());
            }
        };
        connect(Navegador_Anterior, &QToolButton::clicked, this, [this, guarda] {
            guarda([this] {
                ui::commitDataControls(DBEdit_NotaFiscal->parentWidget());
                ClientDataSet_CnhNotaFiscal->prior();
            });
        });
        connect(Navegador_Proximo, &QToolButton::clicked, this, [this, guarda] {
            guarda([this] {
                ui::commitDataControls(DBEdit_NotaFiscal->parentWidget());
                ClientDataSet_CnhNotaFiscal->next();
            });
        });
        connect(Navegador_Novo, &QToolButton::clicked, this, [this] { novaNota(); });
        connect(Navegador_Confirmar, &QToolButton::clicked, this, [this, guarda] {
            guarda([this] {
                ui::commitDataControls(DBEdit_NotaFiscal->parentWidget());
                if (ClientDataSet_CnhNotaFiscal->isEditing())
                    ClientDataSet_CnhNotaFiscal->post();
            });
        });
    }

    auto *notas = new QGridLayout;
    col = 0;
    auto poeNota = [&](const char *rotulo, QWidget *w) {
        notas->addWidget(new QLabel(utf(rotulo), p), 0, col);
        notas->addWidget(w, 1, col);
        ++col;
    };
    DBEdit_NotaFiscal = dbEdit(p, "DBEdit_NotaFiscal", nf, "NotaFiscal");
    DBEdit_SerieDaNota = dbEdit(p, "DBEdit_SerieDaNota", nf, "SerieDaNota");
    DBEdit_Volumes = dbEdit(p, "DBEdit_Volumes", nf, "Volumes");
    DBEdit_Peso = dbEdit(p, "DBEdit_Peso", nf, "Peso");
    DBEdit_ValorDaNota = dbEdit(p, "DBEdit_ValorDaNota", nf, "ValorDaNota");
    DBEdit_Unidades = dbEdit(p, "DBEdit_Unidades", nf, "Unidades");
    DBEdit_QuantidadeDePalete = dbEdit(p, "DBEdit_QuantidadeDePalete", nf, "QuantidadeDePalete");
    DBEdit_OrdemDeCompraAlternativo = dbEdit(p, "DBEdit_OrdemDeCompraAlternativo", nf, "OrdemDeCompraAlternativo");
    DBEdit_PedidoDeCompra = dbEdit(p, "DBEdit_PedidoDeCompra", nf, "PedidoDeCompra");
    DBEdit_DANFE = dbEdit(p, "DBEdit_DANFE", nf, "DANFE");
    Label_Palete = rotuloLanc(p, "Label_Palete", "Paletes");
    Label_OrdemDeCompra = rotuloLanc(p, "Label_OrdemDeCompra", "O.Compra");
    Label_Pedido = rotuloLanc(p, "Label_Pedido", "Pedido");
    poeNota("Nota Fiscal", DBEdit_NotaFiscal);
    poeNota("Série", DBEdit_SerieDaNota);
    poeNota("Volumes", DBEdit_Volumes);
    poeNota("Peso", DBEdit_Peso);
    poeNota("Valor", DBEdit_ValorDaNota);
    Label_Unidades = rotuloLanc(p, "Label_Unidades", "Unidades");
    notas->addWidget(Label_Unidades, 0, col);
    notas->addWidget(DBEdit_Unidades, 1, col++);
    notas->addWidget(Label_Palete, 0, col);
    notas->addWidget(DBEdit_QuantidadeDePalete, 1, col++);
    notas->addWidget(Label_OrdemDeCompra, 0, col);
    notas->addWidget(DBEdit_OrdemDeCompraAlternativo, 1, col++);
    notas->addWidget(Label_Pedido, 0, col);
    notas->addWidget(DBEdit_PedidoDeCompra, 1, col++);
    notas->addWidget(new QLabel(QStringLiteral("Chave DANFE"), p), 0, col);
    notas->addWidget(DBEdit_DANFE, 1, col++);
    l->addLayout(notas);
    {
        auto *totais = new QHBoxLayout;
        Label_Totais = rotuloLanc(p, "Label_Totais", "");
        totais->addWidget(Label_Totais);
        auto total = [&](const char *nome, const char *rotulo) {
            auto *e = new QLineEdit(p);
            e->setObjectName(QLatin1String(nome));
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            e->setAlignment(Qt::AlignRight);
            e->setMaximumWidth(110);
            totais->addWidget(new QLabel(utf(rotulo), p));
            totais->addWidget(e);
            return e;
        };
        Edit_TotalVolumes = total("Edit_TotalVolumes", "Total Volumes");
        Edit_TotalPeso = total("Edit_TotalPeso", "Total Peso");
        Edit_TotalDaNota = total("Edit_TotalDaNota", "Total da Nota");
        Edit_TotalUnidades = total("Edit_TotalUnidades", "Total Unidades");
        Edit_TotalDePalete = total("Edit_TotalDePalete", "Total Paletes");
        totais->addStretch();
        l->addLayout(totais);
    }

    auto *frete = new QHBoxLayout;
    DBEdit_Coleta = new ui::DBEdit(p);
    DBEdit_Coleta->setObjectName(QStringLiteral("DBEdit_Coleta"));
    DBEdit_Coleta->setDataField(ClientDataSet_CnhColeta, QStringLiteral("Coleta"));
    DBEdit_FilialDestino = dbEdit(p, "DBEdit_FilialDestino", c, "FilialDestino");
    DBEdit_ResponsavelPeloFrete = dbEdit(p, "DBEdit_ResponsavelPeloFrete", c, "CnpjResponsavelPeloFrete");
    DBEdit_ChaveDoSetor = dbEdit(p, "DBEdit_ChaveDoSetor", c, "ChaveDoSetor");
    BitBtn_ResponsavelPeloFrete = botaoLanc(p, "BitBtn_ResponsavelPeloFrete", "...");
    BitBtn_ResponsavelPeloFrete->setToolTip(utf("Informar outro responsável pelo frete"));
    BitBtn_ResponsavelPeloFrete->setMaximumWidth(30);
    Label_PagadorNome = rotuloLanc(p, "Label_PagadorNome", "");
    DBEdit_FreteTotal = dbEdit(p, "DBEdit_FreteTotal", c, "FreteTotal");
    DBEdit_FreteTotal->setReadOnly(true);
    Label_FreteTotal = rotuloLanc(p, "Label_FreteTotal", "Frete Total");
    BitBtn_Cubagem = botaoLanc(p, "BitBtn_Cubagem", "F4");
    BitBtn_Cubagem->setToolTip(QStringLiteral("Efetuar Calculo de Cubagem"));
    DBEdit_Cubagem = dbEdit(p, "DBEdit_Cubagem", c, "MetragemCubica");
    DBEdit_PesoCubado = dbEdit(p, "DBEdit_PesoCubado", c, "PesoCubado");
    DBEdit_Cubagem->setMaximumWidth(100);
    DBEdit_PesoCubado->setMaximumWidth(100);
    BitBtn_Calcular = botaoLanc(p, "BitBtn_Calcular", "Calcular Frete");
    BitBtn_F12Calcular = botaoLanc(p, "BitBtn_F12Calcular", "F12-Calcular");
    BitBtn_InformarFrete = botaoLanc(p, "BitBtn_InformarFrete", "Informar Frete");
    BitBtn_F11TabGeral = botaoLanc(p, "BitBtn_F11TabGeral", "F11-Tab.Geral");
    BitBtn_TabelaGeral = botaoLanc(p, "BitBtn_TabelaGeral", "Tabela Geral");
    BitBtn_Rotas = botaoLanc(p, "BitBtn_Rotas", "Rotas");
    BitBtn_Cotacao = botaoLanc(p, "BitBtn_Cotacao", "Cotação");
    BitBtn_TodasRotas = botaoLanc(p, "BitBtn_TodasRotas", "Todas Rotas");
    BitBtn_FreteCombinado = botaoLanc(p, "BitBtn_FreteCombinado", "Frete Combinado");
    BitBtn_ExcluirNFe = botaoLanc(p, "BitBtn_ExcluirNFe", "Excluir NF-e");
    BitBtn_ExcluirNFe->setToolTip(QStringLiteral("Exclui uma NF-e"));
    frete->addWidget(new QLabel(QStringLiteral("Coleta"), p));
    frete->addWidget(DBEdit_Coleta);
    frete->addWidget(new QLabel(QStringLiteral("Destino"), p));
    frete->addWidget(DBEdit_FilialDestino);
    frete->addWidget(new QLabel(QStringLiteral("Pagador"), p));
    frete->addWidget(DBEdit_ResponsavelPeloFrete);
    frete->addWidget(BitBtn_ResponsavelPeloFrete);
    frete->addWidget(Label_PagadorNome);
    frete->addWidget(new QLabel(QStringLiteral("Setor"), p));
    frete->addWidget(DBEdit_ChaveDoSetor);
    l->addLayout(frete);
    // the amounts readable and the buttons' captions whole on a 1366-pixel display: the freight
    // buttons get a row of their own
    const int largura = DBEdit_FreteTotal->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999,999")) + 16;
    for (QWidget *w : {static_cast<QWidget *>(DBEdit_Cubagem), static_cast<QWidget *>(DBEdit_PesoCubado),
                       static_cast<QWidget *>(DBEdit_FreteTotal)})
        w->setMinimumWidth(largura);
    auto *valores = new QHBoxLayout;
    valores->addWidget(new QLabel(QStringLiteral("M3"), p));
    valores->addWidget(DBEdit_Cubagem);
    valores->addWidget(new QLabel(QStringLiteral("Peso Cubado"), p));
    valores->addWidget(DBEdit_PesoCubado);
    valores->addWidget(Label_FreteTotal);
    valores->addWidget(DBEdit_FreteTotal);
    valores->addWidget(BitBtn_Cubagem);
    valores->addStretch();
    l->addLayout(valores);
    auto *botoes = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn_Calcular, BitBtn_F12Calcular, BitBtn_InformarFrete, BitBtn_F11TabGeral,
                                                       BitBtn_TabelaGeral, BitBtn_Rotas, BitBtn_Cotacao, BitBtn_TodasRotas,
                                                       BitBtn_FreteCombinado, BitBtn_ExcluirNFe})
        botoes->addWidget(w);
    botoes->addStretch();
    l->addLayout(botoes);

    DBGrid_Observacao = shell::CriaGradeConsulta(p, ClientDataSet_Observacao,
                                                 {{QStringLiteral("Linha"), {}, 50, {}},
                                                  {QStringLiteral("Observacao"), utf("Observação"), 600, {}}},
                                                 QStringLiteral("DBGrid_Observacao"));
    DBGrid_Observacao->setMaximumHeight(110);
    l->addWidget(DBGrid_Observacao);
    ui::onFieldExit(DBGrid_Observacao, [this] {
        if (instalacao::servicoPrimeiro(shell::Config()))
            BitBtn_Consignatario->setFocus();
    });
    auto totais = [this] {
        ClientDataSet *n = ClientDataSet_CnhNotaFiscal;
        const bool aberto = n->active();
        auto valor = [n, aberto](const char *agregado) {
            return aberto ? n->aggregateValue(QLatin1String(agregado)).toDouble() : 0.0;
        };
        // a row still being inserted is not counted, as the aggregates do not count it
        const int notas = aberto ? n->recordCount() - (n->state() == data::DataSetState::Insert ? 1 : 0) : 0;
        Label_Totais->setText(QStringLiteral("%1 notas").arg(notas));
        Edit_TotalVolumes->setText(QString::number(qint64(valor("TotalVolumes"))));
        Edit_TotalPeso->setText(text::formatFloat(u"###,##0.000", valor("TotalPeso")));
        Edit_TotalDaNota->setText(text::formatFloat(u"###,##0.00", valor("TotalDaNota")));
        Edit_TotalUnidades->setText(QString::number(qint64(valor("TotalUnidades"))));
        Edit_TotalDePalete->setText(QString::number(qint64(valor("TotalDePalete"))));
    };
    connect(nf, &ClientDataSet::dataSetChanged, this, totais);
    connect(nf, &ClientDataSet::stateChanged, this, totais);
    connect(nf, &ClientDataSet::rowsRemoved, this, totais);

    // the typist's order through an invoice; a refused post says why and the typing goes on
    auto saida = [this](ui::DBEdit *e, void (TForm_NotaFiscalCadastro::*acao)()) {
        ui::onFieldExit(e, [this, acao] {
            try {
                (this->*acao)();
            } catch (const data::SilentAbort &) {
            } catch (const data::DataSetError &erro) {
                ui::showMessage(erro.message());
            } catch (const data::RemoteError &erro) {
                ui::showMessage(erro.message());
            }
        });
    };
    saida(DBEdit_NotaFiscal, &TForm_NotaFiscalCadastro::DBEdit_NotaFiscalExit);
    saida(DBEdit_Unidades, &TForm_NotaFiscalCadastro::DBEdit_UnidadesExit);
    saida(DBEdit_Volumes, &TForm_NotaFiscalCadastro::DBEdit_VolumesExit);
    saida(DBEdit_Peso, &TForm_NotaFiscalCadastro::DBEdit_PesoExit);
    ui::onFieldExit(DBEdit_QuantidadeDePalete, [this] { DBEdit_ValorDaNota->setFocus(); });
    ui::onFieldExit(DBEdit_OrdemDeCompraAlternativo, [this] { DBEdit_PedidoDeCompra->setFocus(); });
    ui::onFieldExit(DBEdit_PedidoDeCompra, [this] { DBEdit_ValorDaNota->setFocus(); });
    saida(DBEdit_ValorDaNota, &TForm_NotaFiscalCadastro::DBEdit_ValorDaNotaExit);
    saida(DBEdit_DANFE, &TForm_NotaFiscalCadastro::DBEdit_DANFEExit);
    connect(DBEdit_DANFE, &QLineEdit::textEdited, this, [this] { DBEdit_DANFEChange(); });
    connect(BitBtn_ResponsavelPeloFrete, &QPushButton::clicked, this, [this] { BitBtn_ConsignatarioClick(); });
}

void TForm_NotaFiscalCadastro::montaComplementares(QWidget *p)
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    auto *l = new QVBoxLayout(p);
    auto *enderecos = new QHBoxLayout;
    BitBtn_LocalDeSaida = botaoLanc(p, "BitBtn_LocalDeSaida", "Local de Saída");
    BitBtn_LocalDeEntrega = botaoLanc(p, "BitBtn_LocalDeEntrega", "Local de Entrega");
    BitBtn_Redespacho = botaoLanc(p, "BitBtn_Redespacho", "Redespacho");
    BitBtn_Consignatario = botaoLanc(p, "BitBtn_Consignatario", "Consignatário");
    BitBtn_AlterarCidadeColeta = botaoLanc(p, "BitBtn_AlterarCidadeColeta", "Alterar cidade de coleta");
    BitBtn_DestinoDoCalculo = botaoLanc(p, "BitBtn_DestinoDoCalculo", "Destino do cálculo do frete");
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn_LocalDeSaida, BitBtn_LocalDeEntrega, BitBtn_Redespacho,
                                                       BitBtn_Consignatario, BitBtn_AlterarCidadeColeta, BitBtn_DestinoDoCalculo})
        enderecos->addWidget(w);
    l->addLayout(enderecos);

    auto *g = new QGridLayout;
    int col = 0;
    auto poe = [&](const char *rotulo, QWidget *w) {
        g->addWidget(new QLabel(utf(rotulo), p), (col / 6) * 2, col % 6);
        g->addWidget(w, (col / 6) * 2 + 1, col % 6);
        ++col;
    };
    Label_LocalDeColeta = rotuloLanc(p, "Label_LocalDeColeta", "");
    Label_LocalDeEntrega = rotuloLanc(p, "Label_LocalDeEntrega", "");
    Label_CalculadoDe = rotuloLanc(p, "Label_CalculadoDe", "");
    Label_CalculadoAte = rotuloLanc(p, "Label_CalculadoAte", "");
    Label_Consignatario = rotuloLanc(p, "Label_Consignatario", "");
    poe("Coleta", Label_LocalDeColeta);
    poe("Entrega", Label_LocalDeEntrega);
    poe("Calculado de", Label_CalculadoDe);
    poe("Calculado até", Label_CalculadoAte);
    poe("Consignatário", Label_Consignatario);
    DBEdit_FreteTotalComplementar = dbEdit(p, "DBEdit_FreteTotalComplementar", c, "FreteTotal");
    DBEdit_FreteTotalComplementar->setReadOnly(true);
    poe("Frete Total", DBEdit_FreteTotalComplementar);
    DBEdit_PrevisaoDeEntrega = dbEdit(p, "DBEdit_PrevisaoDeEntrega", c, "PrevisaoDeEntrega");
    poe("Previsão de Entrega", DBEdit_PrevisaoDeEntrega);
    DBEdit_Cfop = dbEdit(p, "DBEdit_Cfop", c, "Cfop");
    poe("CFOP", DBEdit_Cfop);
    DBEdit_PlacaDoVeiculo = dbEdit(p, "DBEdit_PlacaDoVeiculo", c, "PlacaDoVeiculo");
    poe("Placa", DBEdit_PlacaDoVeiculo);
    DBEdit_SegundaPlaca = dbEdit(p, "DBEdit_SegundaPlaca", c, "SegundaPlaca");
    poe("2ª Placa", DBEdit_SegundaPlaca);
    DBLookupComboBox_TabelaDoVeiculo = new ui::DBLookupComboBox(p);
    DBLookupComboBox_TabelaDoVeiculo->setObjectName(QStringLiteral("DBLookupComboBox_TabelaDoVeiculo"));
    DBLookupComboBox_TabelaDoVeiculo->setDataField(c, QStringLiteral("TabelaDoVeiculo"));
    DBLookupComboBox_TabelaDoVeiculo->setListSource(ClientDataSet_TabelaDoVeiculo, QStringLiteral("Codigo"), QStringLiteral("Descricao"));
    poe("Tabela do Veículo", DBLookupComboBox_TabelaDoVeiculo);
    DBEdit_Tabela = dbEdit(p, "DBEdit_Tabela", c, "Tabela");
    DBEdit_Vigencia = dbEdit(p, "DBEdit_Vigencia", c, "Vigencia");
    DBEdit_Rota = dbEdit(p, "DBEdit_Rota", c, "Rota");
    DBEdit_Tarifa = dbEdit(p, "DBEdit_Tarifa", c, "Tarifa");
    for (ui::DBEdit *e : {DBEdit_Tabela, DBEdit_Vigencia, DBEdit_Rota, DBEdit_Tarifa})
        e->setReadOnly(true);
    poe("Tabela", DBEdit_Tabela);
    poe("Vigência", DBEdit_Vigencia);
    poe("Rota", DBEdit_Rota);
    poe("Tarifa", DBEdit_Tarifa);
    DBComboBox_RedespachoCifFob = new ui::DBComboBox(p);
    DBComboBox_RedespachoCifFob->setObjectName(QStringLiteral("DBComboBox_RedespachoCifFob"));
    DBComboBox_RedespachoCifFob->addItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    DBComboBox_RedespachoCifFob->setDataField(c, QStringLiteral("RedespachoCifFob"));
    poe("Redespacho CIF/FOB", DBComboBox_RedespachoCifFob);
    DBEdit_FreteAdeme = dbEdit(p, "DBEdit_FreteAdeme", c, "FreteAdeme");
    poe("Ademe", DBEdit_FreteAdeme);
    Label_Pit = rotuloLanc(p, "Label_Pit", "Núm da Ordem Compra");
    DBEdit_OrdemDeCompra = dbEdit(p, "DBEdit_OrdemDeCompra", c, "OrdemDeCompra");
    g->addWidget(Label_Pit, (col / 6) * 2, col % 6);
    g->addWidget(DBEdit_OrdemDeCompra, (col / 6) * 2 + 1, col % 6);
    ++col;
    l->addLayout(g);

    auto painel = [&](const char *nome, const char *titulo) {
        auto *w = new QGroupBox(utf(titulo), p);
        w->setObjectName(QLatin1String(nome));
        l->addWidget(w);
        return w;
    };
    Panel_Ctrtc = painel("Panel_Ctrtc", "Documento emitido fora do sistema");
    {
        auto *pl = new QHBoxLayout(Panel_Ctrtc);
        DBEdit_DataDeEmissao = dbEdit(Panel_Ctrtc, "DBEdit_DataDeEmissao", c, "DataDeEmissao");
        DBEdit_Conhecimento = dbEdit(Panel_Ctrtc, "DBEdit_Conhecimento", c, "Conhecimento");
        CheckBox_DisponibilizarFaturamento = new QCheckBox(QStringLiteral("Disponibilizar para Faturamento"), Panel_Ctrtc);
        CheckBox_DisponibilizarFaturamento->setObjectName(QStringLiteral("CheckBox_DisponibilizarFaturamento"));
        CheckBox_DisponibilizarFaturamento->setChecked(true);
        pl->addWidget(new QLabel(utf("Emissão"), Panel_Ctrtc));
        pl->addWidget(DBEdit_DataDeEmissao);
        pl->addWidget(new QLabel(QStringLiteral("Documento"), Panel_Ctrtc));
        pl->addWidget(DBEdit_Conhecimento);
        pl->addWidget(CheckBox_DisponibilizarFaturamento);
    }
    CheckBox_DisponibilizarEntrega = new QCheckBox(QStringLiteral("Disponibilizar para Entrega"), p);
    CheckBox_DisponibilizarEntrega->setObjectName(QStringLiteral("CheckBox_DisponibilizarEntrega"));
    CheckBox_DisponibilizarEntrega->setChecked(true);
    l->addWidget(CheckBox_DisponibilizarEntrega);
    Panel_Kzw = painel("Panel_Kzw", "Carreto");
    {
        auto *pl = new QHBoxLayout(Panel_Kzw);
        DBEdit_Carreto = dbEdit(Panel_Kzw, "DBEdit_Carreto", c, "Carreto");
        DBEdit_Adiantamento = dbEdit(Panel_Kzw, "DBEdit_Adiantamento", c, "Adiantamento");
        DBEdit_Pedagio = dbEdit(Panel_Kzw, "DBEdit_Pedagio", c, "Pedagio");
        DBEdit_SegundaPlacaKzw = dbEdit(Panel_Kzw, "DBEdit_SegundaPlacaKzw", c, "SegundaPlaca");
        pl->addWidget(new QLabel(QStringLiteral("Carreto"), Panel_Kzw));
        pl->addWidget(DBEdit_Carreto);
        pl->addWidget(new QLabel(QStringLiteral("Adiantamento"), Panel_Kzw));
        pl->addWidget(DBEdit_Adiantamento);
        pl->addWidget(new QLabel(utf("Pedágio"), Panel_Kzw));
        pl->addWidget(DBEdit_Pedagio);
        pl->addWidget(new QLabel(QStringLiteral("2ª Placa"), Panel_Kzw));
        pl->addWidget(DBEdit_SegundaPlacaKzw);
    }
    Panel_Icms = painel("Panel_Icms", "ICMS");
    {
        auto *pl = new QHBoxLayout(Panel_Icms);
        DBComboBox_CTEAlterado = new ui::DBComboBox(Panel_Icms);
        DBComboBox_CTEAlterado->setObjectName(QStringLiteral("DBComboBox_CTEAlterado"));
        DBComboBox_CTEAlterado->addItems({QStringLiteral("NAO"), QStringLiteral("SIM")});
        DBComboBox_CTEAlterado->setDataField(c, QStringLiteral("CTEAlterado"));
        DBComboBox_Percentual = new ui::DBComboBox(Panel_Icms);
        DBComboBox_Percentual->setObjectName(QStringLiteral("DBComboBox_Percentual"));
        DBComboBox_Percentual->setDataField(c, QStringLiteral("Percentual"));
        pl->addWidget(new QLabel(QStringLiteral("% ICMS"), Panel_Icms));
        pl->addWidget(DBComboBox_CTEAlterado);
        pl->addWidget(new QLabel(QStringLiteral("Qual %"), Panel_Icms));
        pl->addWidget(DBComboBox_Percentual);
    }
    Panel_Icms->setVisible(false);
    Panel_Unidade = painel("Panel_Unidade", "Tabela por Unidade");
    {
        auto *pl = new QHBoxLayout(Panel_Unidade);
        CheckBox_Unidades = new QCheckBox(QStringLiteral("Tabela por Unidade"), Panel_Unidade);
        CheckBox_Unidades->setObjectName(QStringLiteral("CheckBox_Unidades"));
        pl->addWidget(CheckBox_Unidades);
    }
    auto unidades = [this](bool marcada) {
        Label_Unidades->setVisible(marcada);
        DBEdit_Unidades->setVisible(marcada);
    };
    unidades(false);
    connect(CheckBox_Unidades, &QCheckBox::toggled, this, unidades);
    connect(BitBtn_Consignatario, &QPushButton::clicked, this, [this] {
        try {
            BitBtn_ConsignatarioClick();
        } catch (const std::exception &) {
            // a server error ends the choice, as every exit of the entry does
        }
    });
    BitBtn_F12CalcularComplementar = botaoLanc(p, "BitBtn_F12CalcularComplementar", "F12-Calcular");
    BitBtn_InformarFreteComplementar = botaoLanc(p, "BitBtn_InformarFreteComplementar", "Informar Frete");
    BitBtn_F11TabGeralComplementar = botaoLanc(p, "BitBtn_F11TabGeralComplementar", "F11-Tab.Geral");
    BitBtn_RotasComplementar = botaoLanc(p, "BitBtn_RotasComplementar", "Rotas");
    BitBtn_CotacaoComplementar = botaoLanc(p, "BitBtn_CotacaoComplementar", "Cotação");
    auto *bl = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{BitBtn_F12CalcularComplementar, BitBtn_InformarFreteComplementar,
                                                       BitBtn_F11TabGeralComplementar, BitBtn_RotasComplementar,
                                                       BitBtn_CotacaoComplementar})
        bl->addWidget(w);
    bl->addStretch();
    l->addLayout(bl);
    l->addStretch();

    // the typist's order through the page
    ui::onFieldExit(DBEdit_FreteTotalComplementar, [this] { BitBtn_AlterarCidadeColeta->setFocus(); });
    ui::onFieldExit(BitBtn_Consignatario, [this] { BitBtn_LocalDeSaida->setFocus(); });
    ui::onFieldExit(BitBtn_DestinoDoCalculo, [this] { DBEdit_PlacaDoVeiculo->setFocus(); });
    ui::onFieldExit(DBEdit_PrevisaoDeEntrega, [this] { BitBtn_F12CalcularComplementar->setFocus(); });
    ui::onFieldExit(DBEdit_PlacaDoVeiculo, [this] {
        if (!conferePlaca())
            DBEdit_PlacaDoVeiculo->setFocus();
    });
    ui::onFieldExit(DBEdit_SegundaPlaca, [this] {
        if (!confereSegundaPlaca())
            DBEdit_SegundaPlaca->setFocus();
    });
    ui::onFieldExit(DBEdit_OrdemDeCompra, [this] {
        if (!confereOrdemDeCompra())
            DBEdit_OrdemDeCompra->setFocus();
    });
}

// Installation variants of the layout and the lists read once.
void TForm_NotaFiscalCadastro::criacao()
{
    const shell::TConfig &cfg = shell::Config();
    BibliotecaNFe = ganchoDaBibliotecaNFe() && ganchoDaBibliotecaNFe()();
    if (!BibliotecaNFe) {
        CheckBox_Leitor->setChecked(false);
        ui::showMessage(utf(MensagemSemBiblioteca));
    }
    try {
        DataDeReferencia = m_operacional->appServer().call(QStringLiteral("DataDoServidor")).toDate();
    } catch (const std::exception &) {
    }
    if (cfg.BloqueiaClienteDevedor == QLatin1String("SIM") && m_faturamento) {
        try {
            remote::SocketConnection *s = m_faturamento->connection();
            // the session's ticket travels with the six-argument Conectar, never a database password
            if (s && !s->connected())
                shell::dmConexao().conecta(*s, true);
            if (ui::screenHooks().showWait)
                ui::screenHooks().showWait(QStringLiteral("Aguarde...Atualizando CNPJ Devedor..."));
            double dias = cfg.DiasDeTolerancia;
            m_faturamento->appServer().call(QStringLiteral("BloqueiaClienteDeverdor"), {remote::Arg::ref(dias)});
        } catch (const std::exception &) {
            // billing may not offer the method on this server: the entry works without the marks
        }
        if (ui::screenHooks().hideWait)
            ui::screenHooks().hideWait();
    }
    ModoCalculoDeFrete = false;
    ModoNumeroManual = false;
    MaskEdit_FilialControle->setText(cfg.Filial);
    MaskEdit_FilialControle->setReadOnly(!filialDoControleEditavel(cfg.Login, cfg.Nivel));
    ComboBox_Pesquisar->setCurrentIndex(0);
    ComboBox_PesquisarChange();
    for (ClientDataSet *ds : {ClientDataSet_CtrcServico, ClientDataSet_ConhecimentoProduto}) {
        try {
            ds->setCommandText(QLatin1String(ds == ClientDataSet_CtrcServico ? q::CtrcServico : q::ConhecimentoProduto));
            ds->open();
        } catch (const std::exception &) {
        }
    }
    if (!instalacao::fatorDivisorio(cfg))
        ProdutoPadrao = QStringLiteral("00000");
    if (instalacao::semDisponibilizarParaEntrega(cfg))
        AidfDaFilial = primeiroValor(q::AidfDaFilial, {{QStringLiteral("Filial"), cfg.Filial}});
    ComboBox_Destinatario->setCurrentIndex(0);
    DBComboBox_Percentual->addItems(listaDePercentuais(instalacao::percentualDeUmEmUm(cfg)));

    Panel_Kzw->setVisible(instalacao::painelKzw(cfg));
    CheckBox_DisponibilizarEntrega->setVisible(!instalacao::semDisponibilizarParaEntrega(cfg));
    Panel_Unidade->setVisible(instalacao::painelDeUnidade(cfg));
    const bool pedidos = instalacao::pedidosDeCompra(cfg);
    for (QWidget *w : std::initializer_list<QWidget *>{Label_OrdemDeCompra, DBEdit_OrdemDeCompraAlternativo, Label_Pedido,
                                                       DBEdit_PedidoDeCompra})
        w->setVisible(pedidos);
    Label_Palete->setVisible(instalacao::paletes(cfg));
    DBEdit_QuantidadeDePalete->setVisible(instalacao::paletes(cfg));
    Label_Pit->setVisible(instalacao::ordemDeCompraDoPit(cfg));
    DBEdit_OrdemDeCompra->setVisible(instalacao::ordemDeCompraDoPit(cfg));
    Label_FatorDivisorio->setVisible(instalacao::fatorDivisorio(cfg));
    DBComboBox_FatorDivisorio->setVisible(instalacao::fatorDivisorio(cfg));
    Label_Servico->setVisible(false);
}

void TForm_NotaFiscalCadastro::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (!m_montada) {
        m_montada = true;
        QTimer::singleShot(0, this, [this] { CMFormSetup(); });
    }
}

void TForm_NotaFiscalCadastro::CMFormSetup()
{
    const shell::TConfig &cfg = shell::Config();
    FreteCalculado = false;
    setWindowTitle(legendaDoLancamento(ModoCalculoDeFrete));
    const QDate hoje = QDate::currentDate();
    for (QDateEdit *d : {DateEdit_PeriodoInicial, DateEdit_PeriodoFinal, DateEdit_ClienteInicial, DateEdit_ClienteFinal})
        d->setDate(hoje);
    PageControl->setCurrentIndex(0);
    Panel_Numero->setVisible(true);
    MaskEdit_Destinatario->parentWidget()->setVisible(true);
    try {
        reabre(ClientDataSet_Conhecimento, q::Conhecimento, {cfg.Filial, QLatin1String(PlaceholderDoControle)});
        reabre(ClientDataSet_FilialOrigem, q::FilialOrigem, {cfg.Filial});
        reabre(ClientDataSet_TabelaDoVeiculo, q::TabelaDoVeiculo, {cfg.Filial});
        reabre(ClientDataSet_Serie, q::Serie, {cfg.Filial});
        DBLookupComboBox_Serie->reloadList();
        DBLookupComboBox_TabelaDoVeiculo->reloadList();
        DBLookupComboBox_Servico->reloadList();
        DBLookupComboBox_Produto->reloadList();
        reabre(ClientDataSet_ClienteEdi, q::ClienteEdi, {});
    } catch (const std::exception &) {
    }
    SeriePadrao = instalacao::serieNf(cfg) ? QStringLiteral("NF") : QStringLiteral("UNI");

    for (QWidget *w : std::initializer_list<QWidget *>{
             DBEdit_FreteTotal, Label_FreteTotal, BitBtn_Calcular, BitBtn_F12Calcular, BitBtn_F12CalcularComplementar,
             BitBtn_InformarFrete, BitBtn_InformarFreteComplementar, BitBtn_F11TabGeral, BitBtn_F11TabGeralComplementar,
             BitBtn_TabelaGeral, BitBtn_Rotas, BitBtn_RotasComplementar, BitBtn_Cotacao, BitBtn_CotacaoComplementar,
             BitBtn_TodasRotas, BitBtn_FreteCombinado})
        w->setVisible(ModoCalculoDeFrete);
    Panel_Ctrtc->setVisible(ModoNumeroManual);

    const QString tabela = primeiroValor(q::TabelaDeNaoCadastrados, {{QStringLiteral("ClienteNaoCadastrado"), QStringLiteral("SIM")}});
    if (!tabela.isEmpty())
        TabelaDeNaoCadastrados = tabela;
    CidadeDoPrazoDeEntrega.clear();
    QString cidade = primeiroValor(q::CidadeDoPrazoDaFilial, {{QStringLiteral("Filial"), cfg.Filial}});
    if (cidade.isNull())
        cidade = primeiroValor(q::CidadeDoPrazoDaFilialNaCidade,
                               {{QStringLiteral("Filial"), cfg.Filial}, {QStringLiteral("Uf"), cfg.Uf}, {QStringLiteral("Cidade"), cfg.Cidade}});
    CidadeDoPrazoDeEntrega = cidade.left(6);
    if (CidadeDoPrazoDeEntrega.trimmed().isEmpty())
        CidadeDoPrazoDeEntrega =
            primeiroValor(q::CodigoDaCidade, {{QStringLiteral("Cidade"), cfg.Cidade.trimmed()}, {QStringLiteral("Uf"), cfg.Uf}});

    if (instalacao::servicoPrimeiro(cfg)) {
        Label_Servico->setVisible(true);
        for (QWidget *w : std::initializer_list<QWidget *>{BitBtn_F12Calcular, BitBtn_F11TabGeral, BitBtn_Rotas, BitBtn_Cotacao})
            w->setVisible(false);
        DBLookupComboBox_Servico->setListSource(ClientDataSet_CtrcServico, QStringLiteral("Servico"), QStringLiteral("Servico"));
        DBLookupComboBox_Servico->reloadList();
    }
    atualizaNavegador();
}

void TForm_NotaFiscalCadastro::closeEvent(QCloseEvent *e)
{
    try {
        ClientDataSet_Conhecimento->cancel();
        ClientDataSet_Conhecimento->cancelUpdates();
    } catch (const std::exception &) {
    }
    ClientDataSet_Conhecimento->close();
    if (freight::notaEmLancamento() == this)
        freight::setNotaEmLancamento(nullptr);
    e->accept();
}

// --- data helpers --------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::reabre(ClientDataSet *ds, const char *sql, const QVariantList &valores)
{
    // by name in the order the text names them: a reused dataset keeps the parameters of its
    // earlier commands
    ds->close();
    ds->setCommandText(QLatin1String(sql));
    static const QRegularExpression nome(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    int i = 0;
    for (auto it = nome.globalMatch(QLatin1String(sql)); it.hasNext() && i < valores.size(); ++i)
        ds->setParam(it.next().captured(1), valores[i]);
    ds->open();
}

QString TForm_NotaFiscalCadastro::primeiroValor(const char *sql, const QList<std::pair<QString, QVariant>> &params)
{
    try {
        ClientDataSet_Geral->close();
        ClientDataSet_Geral->setCommandText(QString::fromUtf8(sql));
        for (const auto &[nome, valor] : params)
            ClientDataSet_Geral->setParam(nome, valor);
        ClientDataSet_Geral->open();
        if (ClientDataSet_Geral->isEmpty())
            return {};
        const QString v = ClientDataSet_Geral->field(0)->asString();
        return v.isNull() ? QLatin1String("") : v;
    } catch (const std::exception &) {
        return {};
    }
}

QString TForm_NotaFiscalCadastro::campo(ClientDataSet *ds, const char *nome) const
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString() : QString();
}

// --- searches ----------------------------------------------------------------------------------

void TForm_NotaFiscalCadastro::ComboBox_PesquisarChange()
{
    const int t = ComboBox_Pesquisar->currentIndex();
    const bool numero = t == PorControle || t == PorDocumento;
    Panel_Numero->setVisible(numero);
    Panel_Periodo->setVisible(t == PorPeriodo);
    Panel_CalcularFrete->setVisible(t == CalcularFrete);
    Panel_Cliente->setVisible(t >= FantasiaRem && t <= RazaoDes);
    if (numero) {
        Label_Numero->setText(t == PorControle ? QStringLiteral("Filial/Controle") : QStringLiteral("Documento"));
        MaskEdit_FilialControle->setVisible(t == PorControle);
        MaskEdit_Controle->setFocus();
    }
}

bool TForm_NotaFiscalCadastro::mostraPesquisa(const char *sql, const QList<std::pair<QString, QVariant>> &params, const char *vazio)
{
    ClientDataSet_Pesquisa->close();
    ClientDataSet_Pesquisa->setCommandText(QString::fromUtf8(sql));
    for (const auto &[nome, valor] : params)
        ClientDataSet_Pesquisa->setParam(nome, valor);
    ClientDataSet_Pesquisa->open();
    if (ClientDataSet_Pesquisa->isEmpty()) {
        ui::showMessage(utf(vazio));
        return false;
    }
    return true;
}

bool TForm_NotaFiscalCadastro::pesquisaPorControle()
{
    QString numero;
    try {
        numero = shell::IncrementaComZeros(MaskEdit_Controle->text().trimmed(), 0, 12);
    } catch (const shell::ErroDeConversao &) {
        return false;
    }
    MaskEdit_Controle->setText(numero);
    if (!mostraPesquisa(q::PesquisaPorControle,
                        {{QStringLiteral("FilialLancamento"), MaskEdit_FilialControle->text().trimmed()},
                         {QStringLiteral("Controle"), numero}},
                        "Controle não Encontrado")) {
        MaskEdit_Controle->setFocus();
        return false;
    }
    PosicionarRemetenteDestinatario();
    PageControl->setCurrentIndex(2);
    return true;
}

bool TForm_NotaFiscalCadastro::pesquisaPorDocumento()
{
    QString numero;
    try {
        numero = shell::IncrementaComZeros(MaskEdit_Controle->text().trimmed(), 0, 8);
    } catch (const shell::ErroDeConversao &) {
        return false;
    }
    return mostraPesquisa(q::PesquisaPorDocumento, {{QStringLiteral("Conhecimento"), numero}}, "Documento não Encontrado");
}

bool TForm_NotaFiscalCadastro::pesquisaPorPeriodo()
{
    const bool ok = mostraPesquisa(q::PesquisaPorPeriodo,
                                   {{QStringLiteral("FilialLancamento"), shell::Config().Filial},
                                    {QStringLiteral("DataDeCadastro"), DateEdit_PeriodoInicial->date().startOfDay()},
                                    {QStringLiteral("DataDeCadastro1"), DateEdit_PeriodoFinal->date().startOfDay()}},
                                   "Movimento não encontrado nesta data");
    if (!ok)
        DateEdit_PeriodoInicial->setFocus();
    return ok;
}

bool TForm_NotaFiscalCadastro::pesquisaPorCliente()
{
    const int t = ComboBox_Pesquisar->currentIndex();
    const bool fantasia = t == FantasiaRem || t == FantasiaDes;
    const QString texto = Edit_Cliente->text();
    ClientDataSet *rem = ClientDataSet_Remetente;
    rem->close();
    rem->setCommandText(QLatin1String(fantasia ? q::ClientePorFantasia : q::ClientePorRazaoSocial));
    rem->setParam(fantasia ? QStringLiteral("Fantasia") : QStringLiteral("RazaoSocial"), shell::EscapaLike(texto) + QLatin1Char('%'));
    rem->open();
    QString cnpj;
    if (rem->isEmpty()) {
        ui::showMessage(QStringLiteral("Cliente não encontrado"));
        return false;
    }
    if (rem->recordCount() == 1) {
        cnpj = rem->fieldByName(QStringLiteral("Cnpj"))->asString();
    } else {
        const QString tipo = fantasia ? QStringLiteral("FANTASIA") : utf("RAZÃO SOCIAL");
        const QString titulo = QStringLiteral("Consulta ") + tipo;
        cnpj = consultaCliente ? consultaCliente(tipo, texto.trimmed(), titulo)
                               : shell::ConsultaClienteBasica(tipo, texto.trimmed(), titulo);
        rem->close();
        if (cnpj.isEmpty())
            return false;
    }
    const bool remetente = t == FantasiaRem || t == RazaoRem;
    return mostraPesquisa(remetente ? q::PesquisaPorRemetente : q::PesquisaPorDestinatario,
                          {{QStringLiteral("FilialLancamento"), shell::Config().Filial},
                           {QStringLiteral("CnpjRemetente"), cnpj},
                           {QStringLiteral("DataInicial"), DateEdit_ClienteInicial->date().startOfDay()},
                           {QStringLiteral("DataFinal"), DateEdit_ClienteFinal->date().startOfDay()}},
                          "Cliente não tem movimento neste período");
}

// --- loading and pages ----------------------------------------------------------------------

void TForm_NotaFiscalCadastro::PosicionarRemetenteDestinatario()
{
    if (!ClientDataSet_Pesquisa->active() || ClientDataSet_Pesquisa->isEmpty())
        return;
    ClientDataSet *c = ClientDataSet_Conhecimento;
    reabre(c, q::Conhecimento,
           {campo(ClientDataSet_Pesquisa, "FilialLancamento"), campo(ClientDataSet_Pesquisa, "Controle")});
    reabre(ClientDataSet_FilialDestino, q::FilialDestino, {campo(c, "FilialDestino")});
    reabre(ClientDataSet_Remetente, q::Remetente, {campo(c, "CnpjRemetente")});
    reabre(ClientDataSet_Destinatario, q::Destinatario, {campo(c, "CnpjDestinatario")});
    reabre(ClientDataSet_ResponsavelPeloFrete, q::ResponsavelPeloFrete, {campo(c, "CnpjResponsavelPeloFrete")});
    reabre(ClientDataSet_Consignatario, q::Consignatario, {campo(c, "CnpjConsignatario")});
    ClientDataSet_CnhLocalColetaEntrega->close();
    ClientDataSet_CnhLocalColetaEntrega->setCommandText(QLatin1String(q::LocalColetaEntrega));
    ClientDataSet_CnhLocalColetaEntrega->setParam(QStringLiteral("Coleta"), campo(c, "LocalDeColeta"));
    ClientDataSet_CnhLocalColetaEntrega->setParam(QStringLiteral("Entrega"), campo(c, "LocalDeEntrega"));
    ClientDataSet_CnhLocalColetaEntrega->open();
    ClientDataSet_CnhCalcularDeAte->close();
    ClientDataSet_CnhCalcularDeAte->setCommandText(QLatin1String(q::CalcularDeAte));
    ClientDataSet_CnhCalcularDeAte->setParam(QStringLiteral("De"), campo(c, "CalculadoDe"));
    ClientDataSet_CnhCalcularDeAte->setParam(QStringLiteral("Ate"), campo(c, "CalculadoAte"));
    ClientDataSet_CnhCalcularDeAte->open();

    // the loaded bill's parties are shown by CNPJ, a CPF under its own mask
    for (auto [edit, tipo, nome] : {std::tuple{MaskEdit_Remetente, ComboBox_Remetente, "CnpjRemetente"},
                                    {MaskEdit_Destinatario, ComboBox_Destinatario, "CnpjDestinatario"}}) {
        const QSignalBlocker bloqueio(tipo);
        tipo->setCurrentIndex(0);
        edit->setCnpjCpf(false);
        edit->setEditMask(QString());
        edit->setText(campo(c, nome).trimmed());
        edit->setCnpjCpf(true);
    }
    mostraPartes();
    auto cidade = [this](ClientDataSet *ds, const char *c, const char *u) {
        return ds->isEmpty() ? QString() : campo(ds, c).trimmed() + QStringLiteral(" - ") + campo(ds, u).trimmed();
    };
    Label_LocalDeColeta->setText(cidade(ClientDataSet_CnhLocalColetaEntrega, "CidadeCol", "UfCol"));
    Label_LocalDeEntrega->setText(cidade(ClientDataSet_CnhLocalColetaEntrega, "CidadeEnt", "UfEnt"));
    Label_CalculadoDe->setText(cidade(ClientDataSet_CnhCalcularDeAte, "CidadeDe", "UfDe"));
    Label_CalculadoAte->setText(cidade(ClientDataSet_CnhCalcularDeAte, "CidadeAte", "UfAte"));
}

void TForm_NotaFiscalCadastro::aoMudarDePagina(int pagina)
{
    if (m_paginaAnterior == 0 && pagina != 0 && ClientDataSet_Pesquisa->active() && !ClientDataSet_Pesquisa->isEmpty()) {
        const QString lista = campo(ClientDataSet_Pesquisa, "FilialLancamento") + campo(ClientDataSet_Pesquisa, "Controle");
        const QString carregado = campo(ClientDataSet_Conhecimento, "FilialLancamento") + campo(ClientDataSet_Conhecimento, "Controle");
        if (lista != carregado) {
            try {
                PosicionarRemetenteDestinatario();
            } catch (const std::exception &) {
            }
        }
    }
    m_paginaAnterior = pagina;
    switch (pagina) {
    case 0: ComboBox_Pesquisar->setFocus(); break;
    case 1: MaskEdit_Remetente->setFocus(); break;
    case 2: DBEdit_NotaFiscal->setFocus(); break;
    default: break;
    }
}

void TForm_NotaFiscalCadastro::BitBtn_PaginaClick()
{
    PageControl->setCurrentIndex(2);
    if (instalacao::servicoPrimeiro(shell::Config()))
        DBLookupComboBox_Servico->setFocus();
    else if (CheckBox_Leitor->isChecked())
        DBEdit_Volumes->setFocus();
    else
        DBEdit_DANFE->setFocus();
}

// --- CT-e lock and navigator --------------------------------------------------------------------

void TForm_NotaFiscalCadastro::mostraDisponibilizarFaturamento()
{
    // a bill being entered keeps the clerk's choice; a stored one shows its own (null: ticked)
    const ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!CheckBox_DisponibilizarFaturamento || !c->active() || c->isEmpty() || c->state() == data::DataSetState::Insert)
        return;
    if (const data::Field *f = c->findField(QStringLiteral("DisponibilizarFaturamento")))
        CheckBox_DisponibilizarFaturamento->setChecked(f->asString().trimmed() != QLatin1String("NAO"));
}

void TForm_NotaFiscalCadastro::avaliaTrava()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (c->isEmpty()) {
        aplicaTrava(false);
        return;
    }
    const QString serie = campo(c, "SerieDoConhecimento");
    std::optional<QString> reEnvia;
    if (serie.trimmed() == QLatin1String("UNI")) {
        const QString v = primeiroValor(q::ReEnviaDoErro, {{QStringLiteral("CodigoDoErro"), campo(c, "CodigoDoErroCte").trimmed()},
                                                           {QStringLiteral("Sped1"), QStringLiteral("CT-e")},
                                                           {QStringLiteral("Sped2"), QStringLiteral("Ambos")}});
        if (!v.isNull())
            reEnvia = v;
    }
    aplicaTrava(conhecimentoTravado(serie, reEnvia));
}

void TForm_NotaFiscalCadastro::aplicaTrava(bool travado)
{
    m_travado = travado;
    for (ClientDataSet *ds : {ClientDataSet_Conhecimento, ClientDataSet_CnhNotaFiscal})
        for (int i = 0; i < ds->fieldCount(); ++i)
            ds->field(i)->setReadOnly(travado);
    atualizaNavegador();
}

void TForm_NotaFiscalCadastro::atualizaNavegador()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    const bool aberto = c->active();
    const bool editando = c->isEditing();
    const bool vazio = !aberto || c->isEmpty();
    // a confirm the server refused leaves the entry posted but not stored: it may be confirmed
    // again or cancelled, not left behind by a new one
    const bool pendente = aberto && !editando && c->changeCount() > 0;
    ToolButton_Novo->setEnabled(aberto && !editando && !pendente && !m_travado);
    ToolButton_Deletar->setEnabled(aberto && !vazio && !editando && !pendente && !m_travado);
    ToolButton_Confirmar->setEnabled((editando || pendente) && !m_travado);
    ToolButton_Cancelar->setEnabled((editando || pendente) && !m_travado);
    ToolButton_Proximo->setEnabled(!vazio && !editando);
    ToolButton_Anterior->setEnabled(!vazio && !editando);
    ToolButton_Ultimo->setEnabled(!vazio && !editando);
}

// --- financial block and checks -------------------------------------------------------------------

bool TForm_NotaFiscalCadastro::Calote()
{
    DadosDoCalote d;
    d.editando = ClientDataSet_Conhecimento->isEditing();
    d.cifFob = campo(ClientDataSet_Conhecimento, "CifFob");
    d.remetenteBloqueado = campo(ClientDataSet_Remetente, "ClienteBloqueado");
    d.destinatarioBloqueado = campo(ClientDataSet_Destinatario, "ClienteBloqueado");
    d.permitirClienteDevedor = shell::Config().PermitirClienteDevedor;
    const RespostaDoCalote r = invoices::Calote(d);
    if (r.mensagem)
        ui::showMessage(utf(MensagemBloqueioFinanceiro));
    if (r.focoNoCifFob)
        DBComboBox_CifFob->setFocus();
    return r.continua;
}

bool TForm_NotaFiscalCadastro::conferePlaca()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->isEditing() || instalacao::naoConfereAPlaca(shell::Config()))
        return true;
    ui::commitDataControls(DBEdit_PlacaDoVeiculo->parentWidget());
    const QString placa = campo(c, "PlacaDoVeiculo").trimmed();
    if (placa.isEmpty())
        return true;
    ClientDataSet_Geral->close();
    ClientDataSet_Geral->setCommandText(QStringLiteral("Select Placa,Motorista from Veiculo where Placa=:Placa"));
    ClientDataSet_Geral->setParam(QStringLiteral("Placa"), placa);
    ClientDataSet_Geral->open();
    if (ClientDataSet_Geral->isEmpty()) {
        ui::showMessage(utf("Veículo não Cadastrado!"));
        return false;
    }
    const QString motorista = campo(ClientDataSet_Geral, "Motorista").trimmed();
    const QString nome = primeiroValor("Select Nome from MotoristaProprietario where CnpjCpf=:CnpjCpf",
                                       {{QStringLiteral("CnpjCpf"), motorista}});
    if (!nome.isNull())
        ui::showMessage(utf("Motorista do Veículo ") + nome.trimmed());
    return true;
}

bool TForm_NotaFiscalCadastro::confereSegundaPlaca()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->isEditing())
        return true;
    ui::commitDataControls(DBEdit_SegundaPlaca->parentWidget());
    const QString placa = campo(c, "SegundaPlaca").trimmed();
    if (placa.isEmpty())
        return true;
    if (primeiroValor("Select Placa from Veiculo where Placa=:Placa", {{QStringLiteral("Placa"), placa}}).isNull()) {
        ui::showMessage(utf("Veículo não Cadastrado!"));
        return false;
    }
    return true;
}

bool TForm_NotaFiscalCadastro::confereOrdemDeCompra()
{
    ClientDataSet *c = ClientDataSet_Conhecimento;
    if (!c->isEditing())
        return true;
    ui::commitDataControls(DBEdit_OrdemDeCompra->parentWidget());
    QString valor = campo(c, "OrdemDeCompra");
    if (instalacao::ordemDeCompraDoPit(shell::Config())) {
        try {
            valor = shell::IncrementaComZeros(valor.trimmed(), 0, 12);
        } catch (const shell::ErroDeConversao &) {
            ui::showMessage(utf("Digite apenas números para este campo!"));
            return false;
        }
        c->fieldByName(QStringLiteral("OrdemDeCompra"))->setAsString(valor);
    }
    const QString achado = primeiroValor(
        "Select OrdemDeCompra from Conhecimento where FilialLancamento=:FilialLancamento and OrdemDeCompra=:OrdemDeCompra",
        {{QStringLiteral("FilialLancamento"), shell::Config().Filial}, {QStringLiteral("OrdemDeCompra"), valor}});
    if (!achado.isNull()) {
        ui::showMessage(utf("Ordem de Compra já Cadastrada!"));
        return false;
    }
    return true;
}

// --- keys ------------------------------------------------------------------------------------------

bool TForm_NotaFiscalCadastro::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w || (w != this && !isAncestorOf(w)) || !isVisible())
        return false;
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->isAutoRepeat())
        return false;
    if (e->type() == QEvent::KeyRelease) {
        m_teclasDoAcorde.remove(k->key());
        return false;
    }
    return teclaDaTela(k);
}

bool TForm_NotaFiscalCadastro::teclaDaTela(QKeyEvent *k)
{
    const shell::TConfig &cfg = shell::Config();
    const int pagina = PageControl->currentIndex();
    auto clica = [](QAbstractButton *b) {
        if (b->isEnabled())
            b->click();
        return true;
    };
    if (k->modifiers() & Qt::ControlModifier && k->key() == Qt::Key_Delete && DBGrid_NotaFiscal->hasFocus()) {
        ExcluirNFe();
        return true;
    }
    if (k->modifiers() & Qt::ControlModifier && k->key() == Qt::Key_K) {
        if (ui::screenHooks().capture)
            ui::screenHooks().capture(this, objectName() + QStringLiteral(" - ") + windowTitle());
        return true;
    }
    switch (k->key()) {
    case Qt::Key_Escape:
        PageControl->setCurrentIndex(0);
        if (ComboBox_Pesquisar->currentIndex() == PorControle)
            MaskEdit_Controle->setFocus();
        return true;
    case Qt::Key_Insert:
        if (pagina == 3)
            BitBtn_AlterarCidadeColeta->click();
        return pagina == 3;
    case Qt::Key_F1: return clica(ToolButton_Ajuda);
    case Qt::Key_F2:
        try {
            AlterarRemetente();
        } catch (const std::exception &) {
        }
        return true;
    case Qt::Key_F3:
        try {
            AlterarDestinatario();
        } catch (const std::exception &) {
        }
        return true;
    case Qt::Key_F4: return clica(BitBtn_Cubagem);
    case Qt::Key_F5: return clica(ToolButton_Novo);
    case Qt::Key_F6: return clica(ToolButton_Confirmar);
    case Qt::Key_F7: return clica(ToolButton_Cancelar);
    case Qt::Key_F8: return clica(ToolButton_Deletar);
    case Qt::Key_F9: return clica(ToolButton_Anterior);
    case Qt::Key_F10: return clica(ToolButton_Proximo);
    case Qt::Key_F11:
        if (pagina == 2 || pagina == 3)
            BitBtn_F11TabGeral->click();
        return pagina == 2 || pagina == 3;
    case Qt::Key_F12:
        // also when the buttons are hidden
        if (pagina == 2 || pagina == 3)
            BitBtn_F12Calcular->click();
        return pagina == 2 || pagina == 3;
    case Qt::Key_Tab:
        if (!instalacao::percentualDeUmEmUm(cfg))
            Panel_Icms->setVisible(cfg.ICMSLiberado == QLatin1String("SIM"));
        return false;
    case Qt::Key_I:
    case Qt::Key_C:
        if (instalacao::percentualDeUmEmUm(cfg)) {
            m_teclasDoAcorde.insert(k->key());
            if (m_teclasDoAcorde.contains(Qt::Key_I) && m_teclasDoAcorde.contains(Qt::Key_C)) {
                chaveDoIcms();
                m_teclasDoAcorde.clear();
            }
        }
        return false;
    default: return false;
    }
}

void TForm_NotaFiscalCadastro::chaveDoIcms()
{
    const shell::TConfig &cfg = shell::Config();
    const QString achado = primeiroValor(q::NaoDeveReduzir, {{QStringLiteral("Cnpj"), campo(ClientDataSet_Conhecimento, "CnpjResponsavelPeloFrete")}});
    if (achado.isNull()) {
        Panel_Icms->setVisible(cfg.ICMSLiberado == QLatin1String("SIM"));
        return;
    }
    DBComboBox_CTEAlterado->setCurrentText(QStringLiteral("NAO"));
    DBComboBox_Percentual->setCurrentText(QStringLiteral("100"));
    ui::showMessage(utf("Este Cliente não pode ter o valor reduzido!"));
    Panel_Icms->setVisible(false);
}

// --- the bill for the freight engine -----------------------------------------------------------------

int TForm_NotaFiscalCadastro::FatorDivisorio() const
{
    return campo(ClientDataSet_Conhecimento, "FatorDivisorio").trimmed().toInt();
}
QString TForm_NotaFiscalCadastro::SerieDoConhecimento() const { return campo(ClientDataSet_Conhecimento, "SerieDoConhecimento"); }
QString TForm_NotaFiscalCadastro::CodigoDoProduto() const { return campo(ClientDataSet_Conhecimento, "CodigoDoProduto"); }
QString TForm_NotaFiscalCadastro::CnpjRemetente() const { return campo(ClientDataSet_Conhecimento, "CnpjRemetente"); }

// The pickup fee and its order: NotaFiscalCadastroFrete.cpp.
freight::ChaveDaColeta TForm_NotaFiscalCadastro::ColetaDoConhecimento() const
{
    return {campo(ClientDataSet_Conhecimento, "ColetaFilial"), campo(ClientDataSet_Conhecimento, "ColetaControle")};
}

void registraTelasDeLancamento()
{
    instalaLeitorDeChaveNFe();
    ui::registerScreen(QStringLiteral("TForm_NotaFiscalCadastro"), [] { return new TForm_NotaFiscalCadastro; });
}

} // namespace cv::invoices
