#include "manifests/mdfe/ImpressaoMDFe.h"
#include "manifests/mdfe/ComponenteDoMDFe.h"

#include "fiscaldocs/cte_mdfe/CustomCTe.h"
#include "fiscaldocs/cte_mdfe/MDFe.h"
#include "fiscaldocs/cte_mdfe/RenderizadorPaginas.h"
#include "manifests/Consultas.h"
#include "manifests/DestinosPorDireito.h"
#include "manifests/Instalacao.h"
#include "manifests/mdfe/ImpressaoMDFeRegras.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "shell/Config.h"
#include "shell/DiversosTela.h"
#include "shell/Formatacao.h"
#include "shell/Processa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::manifests::mdfe {

using data::ClientDataSet;

namespace {

template <class W> W *nomeadoNaImpressaoMDFe(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

void mostraBloco(QLabel *rotulo, QSpinBox *copias, const BlocoDeImpressao &b)
{
    rotulo->setText(b.status());
    rotulo->setStyleSheet(b.disponivel ? QString() : QStringLiteral("color: red"));
    copias->setEnabled(b.disponivel);
    copias->setValue(b.copias);
}

} // namespace

// ---- the dialog ---------------------------------------------------------------------------

TForm_ImprimeManifestoMDFeCartaFrete::TForm_ImprimeManifestoMDFeCartaFrete(TForm_ImpressaoMDFe &tela)
    : QDialog(&tela), m_tela(tela)
{
    setObjectName(QStringLiteral("Form_ImprimeManifestoMDFeCartaFrete"));
    setWindowTitle(QStringLiteral("Config. Manifesto Interno - MDF-e - Cartrato de Frete"));
    auto *grade = new QGridLayout(this);
    auto bloco = [&](int linha, const QString &titulo, const char *rotulo, const char *contador) {
        grade->addWidget(new QLabel(titulo, this), linha, 0);
        auto *l = nomeadoNaImpressaoMDFe(new QLabel(this), rotulo);
        auto *s = nomeadoNaImpressaoMDFe(new QSpinBox(this), contador);
        s->setRange(0, 99);
        grade->addWidget(l, linha, 1);
        grade->addWidget(s, linha, 2);
        return std::pair{l, s};
    };
    std::tie(Label_StatusManifesto, RzSpinner_CopiasDoManifesto) =
        bloco(0, QStringLiteral("+ Manifesto Interno de Viagem"), "Label_StatusManifesto", "RzSpinner_CopiasDoManifesto");
    std::tie(Label_StatusMDFe, RzSpinner_CopiasMDFe) =
        bloco(1, QString::fromUtf8("+ MDF-e (Manifesto Eletrônico)"), "Label_StatusMDFe", "RzSpinner_CopiasMDFe");
    std::tie(Label_StatusContrato, RzSpinner_CopiasContrato) =
        bloco(2, QStringLiteral("+ Contrato de Frete"), "Label_StatusContrato", "RzSpinner_CopiasContrato");
    CheckBox_ComValorDoFrete =
        nomeadoNaImpressaoMDFe(new QCheckBox(QStringLiteral("- Imprime com Valor de Frete    "), this), "CheckBox_ComValorDoFrete");
    grade->addWidget(CheckBox_ComValorDoFrete, 3, 0, 1, 3);
    RadioButton_Video = nomeadoNaImpressaoMDFe(new QRadioButton(QStringLiteral("Video"), this), "RadioButton_Video");
    RadioButton_Impressora = nomeadoNaImpressaoMDFe(new QRadioButton(QStringLiteral("Impressora"), this), "RadioButton_Impressora");
    RadioButton_Video->setChecked(true);
    grade->addWidget(RadioButton_Video, 4, 0);
    grade->addWidget(RadioButton_Impressora, 4, 1);
    BitBtn_Imprimir = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("Imprimir "), this), "BitBtn_Imprimir");
    BitBtn_Fechar = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("&Fechar"), this), "BitBtn_Fechar");
    grade->addWidget(BitBtn_Imprimir, 5, 1);
    grade->addWidget(BitBtn_Fechar, 5, 2);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_ImprimeManifestoMDFeCartaFrete::Imprimir);
    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QDialog::reject);

    imprimeManifesto = [](const QString &filial, const QString &viagem, const QString &serie, const QString &manifesto, bool video,
                          const QString &formulario, const QString &contrato, bool comValor, int copias, int copiasDoContrato) {
        printouts::ImprimeManifestoNovo(filial, viagem, serie, manifesto, video, formulario, contrato, comValor, copias,
                                        copiasDoContrato);
    };
    imprimeDamdfe = [](const QString &xml, int copias, bool video) {
        fiscal::InstalarArquivosDoCTe();
        fiscal::InstalarRenderizadorDePaginas();
        fiscal::mdfe::TfdMDFe componente;
        modelosDoDamdfe(componente);
        componente.DAMDFESettings().QtdeCopias = copias;
        if (video)
            componente.VisualizarMDFe(xml);
        else
            componente.ImprimirMDFe(xml);
    };

    // opening, from the selected manifest
    mostraBloco(Label_StatusManifesto, RzSpinner_CopiasDoManifesto, {true, 1});
    mostraBloco(Label_StatusMDFe, RzSpinner_CopiasMDFe, blocoDoMDFe(tela.campo("CodigoDoErroMDFe")));
    mostraBloco(Label_StatusContrato, RzSpinner_CopiasContrato, blocoDoContrato(tela.campo("FilialContrato")));
}

TForm_ImprimeManifestoMDFeCartaFrete::~TForm_ImprimeManifestoMDFeCartaFrete() = default;

void TForm_ImprimeManifestoMDFeCartaFrete::Imprimir()
{
    const int manifesto = RzSpinner_CopiasDoManifesto->value(), mdfe = RzSpinner_CopiasMDFe->value(),
              contrato = RzSpinner_CopiasContrato->value();
    if (manifesto == 0 && mdfe == 0 && contrato == 0) {
        ui::messageBox(QStringLiteral("indique a quantidade de cópias em pelo menos um dos itens!"), {}, ui::MessageButtons::Ok,
                       ui::MessageIcon::Error);
        return;
    }
    const bool video = RadioButton_Video->isChecked();
    try {
        imprimeManifesto(m_tela.campo("Filial"), m_tela.campo("NumeroDaViagem"), m_tela.campo("Serie"), m_tela.campo("Manifesto"),
                         video, instalacao::relatorioDoManifestoInterno(shell::Config()), QStringLiteral("9999"),
                         CheckBox_ComValorDoFrete->isChecked(), manifesto, contrato);
        if (mdfe > 0)
            imprimeDamdfe(m_tela.campo("XML_MDFe"), mdfe, video);
    } catch (const std::exception &e) {
        ui::messageBox(QString::fromUtf8(e.what()), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    }
}

// ---- the screen ---------------------------------------------------------------------------

TForm_ImpressaoMDFe::TForm_ImpressaoMDFe(remote::ConnectionBroker *operacional, QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_ImpressaoMDFe"));
    setWindowTitle(QString::fromUtf8(
        "Impressao de Manifesto Interno de Viagem, MDF-e (Manifesto Eletrônico) e Contrato de Frete"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto novo = [this](const char *nome) {
        auto *ds = new ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(m_operacional);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_ViagemManifesto = novo("ClientDataSet_ViagemManifesto");
    ClientDataSet_Filial = novo("ClientDataSet_Filial");

    auto *raiz = new QVBoxLayout(this);
    auto *filtro = new QHBoxLayout;
    raiz->addLayout(filtro);
    filtro->addWidget(new QLabel(QStringLiteral("Origem"), this));
    ComboBox_Origem = nomeadoNaImpressaoMDFe(new QComboBox(this), "ComboBox_Origem");
    filtro->addWidget(ComboBox_Origem);
    filtro->addWidget(new QLabel(QStringLiteral("Destino"), this));
    ComboBox_Destino = nomeadoNaImpressaoMDFe(new QComboBox(this), "ComboBox_Destino");
    filtro->addWidget(ComboBox_Destino);
    DateTimePicker_Inicio = nomeadoNaImpressaoMDFe(new QDateEdit(this), "DateTimePicker_Inicio");
    DateTimePicker_Fim = nomeadoNaImpressaoMDFe(new QDateEdit(this), "DateTimePicker_Fim");
    for (QDateEdit *d : {DateTimePicker_Inicio, DateTimePicker_Fim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        d->setDate(QDate::currentDate());
        filtro->addWidget(d);
    }
    BitBtn_Pesquisar = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("Pesquisar"), this), "BitBtn_Pesquisar");
    filtro->addWidget(BitBtn_Pesquisar);
    filtro->addStretch();

    auto *porViagem = new QHBoxLayout;
    raiz->addLayout(porViagem);
    CheckBox_Viagem = nomeadoNaImpressaoMDFe(new QCheckBox(QStringLiteral("Viagem"), this), "CheckBox_Viagem");
    Edit_Viagem = nomeadoNaImpressaoMDFe(new QLineEdit(this), "Edit_Viagem");
    Edit_Viagem->setMaximumWidth(110);
    BitBtn_PesquisarViagem = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("Pesquisar"), this), "BitBtn_PesquisarViagem");
    porViagem->addWidget(CheckBox_Viagem);
    porViagem->addWidget(Edit_Viagem);
    porViagem->addWidget(BitBtn_PesquisarViagem);
    porViagem->addStretch();

    auto *opcoes = new QHBoxLayout;
    raiz->addLayout(opcoes);
    auto opcao = [&](const char *nome, const QString &texto) {
        auto *c = nomeadoNaImpressaoMDFe(new QCheckBox(texto, this), nome);
        opcoes->addWidget(c);
        return c;
    };
    CheckBox_ValorDoFrete = opcao("CheckBox_ValorDoFrete", QString::fromUtf8("Impressão com Valor de Frete"));
    CheckBox_DataEntregaCidade = opcao("CheckBox_DataEntregaCidade", QStringLiteral("Data de Entrega + Cidade Destino..."));
    CheckBox_FreteFilial = opcao("CheckBox_FreteFilial", QStringLiteral("Imprime Frete Filial"));
    CheckBox_DataEntrega = opcao("CheckBox_DataEntrega", QStringLiteral("Imprime Data de Entrega..."));
    CheckBox_CopiaTxt = opcao("CheckBox_CopiaTxt", QStringLiteral("Gerar Cópia em Format TXT"));
    opcoes->addStretch();
    // the four boxes exclude one another when checked; the copy box stands alone
    const QList<QCheckBox *> exclusivas{CheckBox_ValorDoFrete, CheckBox_DataEntregaCidade, CheckBox_FreteFilial, CheckBox_DataEntrega};
    for (QCheckBox *c : exclusivas)
        connect(c, &QCheckBox::toggled, this, [c, exclusivas](bool marcada) {
            if (marcada)
                for (QCheckBox *outra : exclusivas)
                    if (outra != c)
                        outra->setChecked(false);
        });

    DBGrid_Viagem = registers::novaGrade(this, "DBGrid_Viagem", ClientDataSet_ViagemManifesto,
                                         {{QStringLiteral("SiglaOrigem"), QStringLiteral("Origem"), 60, {}},
                                          {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 80, {}},
                                          {QStringLiteral("Serie"), QString::fromUtf8("Série"), 50, {}},
                                          {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
                                          {QStringLiteral("SiglaDestino"), QStringLiteral("Destino"), 60, {}},
                                          {QStringLiteral("Emissao"), QString::fromUtf8("Emissão"), 90, QStringLiteral("dd/mm/yyyy")},
                                          {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                          {QStringLiteral("Nome"), QStringLiteral("Motorista"), 200, {}},
                                          {QStringLiteral("Situacao"), QString::fromUtf8("Situação"), 160, {}},
                                          {QStringLiteral("DescricaoDoErro"), QStringLiteral("MDF-e"), 220, {}}},
                                         registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Viagem);
    raiz->addWidget(DBGrid_Viagem, 1);

    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    barra->addStretch();
    BitBtn_Imprimir = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("Imprimir "), this), "BitBtn_Imprimir");
    BitBtn_Ajuda = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("Ajuda"), this), "BitBtn_Ajuda");
    BitBtn_Fechar = nomeadoNaImpressaoMDFe(new QPushButton(QStringLiteral("&Fechar"), this), "BitBtn_Fechar");
    barra->addWidget(BitBtn_Imprimir);
    barra->addWidget(BitBtn_Ajuda);
    barra->addWidget(BitBtn_Fechar);

    connect(BitBtn_Fechar, &QPushButton::clicked, this, &QWidget::close);
    connect(BitBtn_Imprimir, &QPushButton::clicked, this, &TForm_ImpressaoMDFe::Imprimir);
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ImpressaoMDFe::Pesquisar);
    connect(BitBtn_PesquisarViagem, &QPushButton::clicked, this, &TForm_ImpressaoMDFe::PesquisarViagem);
    connect(CheckBox_Viagem, &QCheckBox::toggled, this, &TForm_ImpressaoMDFe::ViagemClick);
    connect(ComboBox_Origem, &QComboBox::activated, this, &TForm_ImpressaoMDFe::OrigemChange);
    connect(DBGrid_Viagem, &QTableView::doubleClicked, BitBtn_Imprimir, &QPushButton::click);
    ui::onFieldExit(ComboBox_Origem, [this] { OrigemExit(); });
    ui::onFieldExit(Edit_Viagem, [this] { ViagemExit(); }, {CheckBox_Viagem, BitBtn_Fechar});
    auto tecla = [this](const QKeySequence &k, std::function<void()> f) {
        auto *s = new QShortcut(k, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    tecla(QKeySequence(Qt::Key_Escape), [this] { BitBtn_Fechar->click(); });
    tecla(QKeySequence(Qt::CTRL | Qt::Key_K), [this] {
        try {
            shell::CapturaTela(this);
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
    shell::TeclaDeAjuda(this, [this] { BitBtn_Ajuda->click(); });

    // opening
    ClientDataSet_Filial->setCommandText(QString::fromUtf8(consulta::FiliaisDaImpressao));
    ClientDataSet_Filial->open();
    for (ClientDataSet_Filial->first(); !ClientDataSet_Filial->eof(); ClientDataSet_Filial->next())
        m_filiais.append(entradaDaFilial(ClientDataSet_Filial->fieldByName(QStringLiteral("Filial"))->asString().trimmed(),
                                         ClientDataSet_Filial->fieldByName(QStringLiteral("Sigla"))->asString()));
    ComboBox_Origem->addItem(QLatin1String(TodasAsOrigens));
    ComboBox_Origem->addItems(m_filiais);
    ComboBox_Destino->addItem(QLatin1String(TodosOsDestinos));
    ComboBox_Destino->addItems(m_filiais);
    CheckBox_ValorDoFrete->setChecked(instalacao::impressaoComValorDoFrete(shell::Config()));
    ViagemClick();
    resize(1000, 560);
}

TForm_ImpressaoMDFe::~TForm_ImpressaoMDFe() = default;

QString TForm_ImpressaoMDFe::campo(const char *nome) const
{
    const ClientDataSet *m = ClientDataSet_ViagemManifesto;
    if (!m->active() || m->isEmpty())
        return {};
    const data::Field *f = m->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

void TForm_ImpressaoMDFe::OrigemChange() { ComboBox_Destino->clear(); }

void TForm_ImpressaoMDFe::OrigemExit()
{
    const shell::TConfig &c = shell::Config();
    const QString antes = ComboBox_Destino->currentText();
    ComboBox_Destino->clear();
    ComboBox_Destino->addItems(destinosPermitidos(m_filiais, ComboBox_Origem->currentText(), c.Login, c.Nivel, c.Filial));
    const int i = ComboBox_Destino->findText(antes);
    if (!antes.isEmpty() && i >= 0)
        ComboBox_Destino->setCurrentIndex(i);
}

void TForm_ImpressaoMDFe::ViagemClick()
{
    const bool porViagem = CheckBox_Viagem->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ComboBox_Origem), static_cast<QWidget *>(ComboBox_Destino),
                       static_cast<QWidget *>(BitBtn_Pesquisar)})
        w->setEnabled(!porViagem);
    Edit_Viagem->setEnabled(porViagem);
    BitBtn_PesquisarViagem->setEnabled(porViagem);
}

bool TForm_ImpressaoMDFe::ViagemExit()
{
    const QString n = Edit_Viagem->text().trimmed();
    if (n.isEmpty())
        return true;
    try {
        Edit_Viagem->setText(shell::IncrementaComZeros(n, 0, 8));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QString::fromUtf8("Utilize apenas números para este item..."));
        Edit_Viagem->setFocus();
        return false;
    }
    return true;
}

void TForm_ImpressaoMDFe::Pesquisar()
{
    const QString origem = ComboBox_Origem->currentIndex() > 0 ? ComboBox_Origem->currentText() : QString();
    const QString destino =
        ComboBox_Destino->currentText() == QLatin1String(TodosOsDestinos) ? QString() : ComboBox_Destino->currentText();
    const PesquisaDeViagem p = pesquisaDeMDFeParaImpressao(origem, destino, DateTimePicker_Inicio->date(), DateTimePicker_Fim->date());
    ClientDataSet_ViagemManifesto->close();
    ClientDataSet_ViagemManifesto->setCommandText(p.sql);
    ClientDataSet_ViagemManifesto->params() = p.params;
    ClientDataSet_ViagemManifesto->open();
    if (ClientDataSet_ViagemManifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado para Impressão"));
        ComboBox_Origem->setFocus();
        return;
    }
    DBGrid_Viagem->setFocus();
}

void TForm_ImpressaoMDFe::PesquisarViagem()
{
    if (!ViagemExit())
        return;
    const PesquisaDeViagem p = mdfeDaViagemParaImpressao(Edit_Viagem->text().trimmed(), shell::Config().Filial.trimmed());
    ClientDataSet_ViagemManifesto->close();
    ClientDataSet_ViagemManifesto->setCommandText(p.sql);
    ClientDataSet_ViagemManifesto->params() = p.params;
    ClientDataSet_ViagemManifesto->open();
    if (ClientDataSet_ViagemManifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado se você esta logado na Filial correta..."));
        return;
    }
    DBGrid_Viagem->setFocus();
}

void TForm_ImpressaoMDFe::Imprimir()
{
    if (!ClientDataSet_ViagemManifesto->active() || ClientDataSet_ViagemManifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Nenhum Manifesto selecionado para Impressão!"));
        return;
    }
    if (campo("Situacao") == QLatin1String("CANCELADO")) {
        ui::showMessage(QStringLiteral("Manifesto Cancelado!"));
        return;
    }
    // freed when it closes
    TForm_ImprimeManifestoMDFeCartaFrete dialogo(*this);
    ui::runModal(dialogo);
}

void registraTelaDeImpressaoDeMDFe()
{
    ui::registerScreen(QStringLiteral("TForm_ImpressaoMDFe"), [] { return new TForm_ImpressaoMDFe; });
}

} // namespace cv::manifests::mdfe
