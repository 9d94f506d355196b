#include "manifests/ManifestoDeViagemImpressaoMaisNovo.h"

#include "manifests/ControlesDaViagem.h"
#include "manifests/Consultas.h"
#include "manifests/DestinosPorDireito.h"
#include "manifests/Instalacao.h"
#include "manifests/RegrasDaViagem.h"
#include "manifests/printouts/ImprimeManifesto.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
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
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::manifests {

using data::ClientDataSet;

TForm_ManifestoDeViagemImpressaoMaisNovo::TForm_ManifestoDeViagemImpressaoMaisNovo(remote::ConnectionBroker *operacional,
                                                                                   QWidget *parent)
    : QWidget(parent), m_operacional(registers::conexao(operacional, registers::Servidor::Operacional))
{
    setObjectName(QStringLiteral("Form_ManifestoDeViagemImpressaoMaisNovo"));
    setWindowTitle(QStringLiteral("Impressao de Manifesto de Viagem"));
    setAttribute(Qt::WA_DeleteOnClose);
    imprimeManifesto = [](const QString &filial, const QString &viagem, const QString &serie, const QString &manifesto,
                          bool visualizar, const QString &codigo, const QString &contrato, bool frete, int copias,
                          int copiasDoContrato) {
        return printouts::ImprimeManifestoNovo(filial, viagem, serie, manifesto, visualizar, codigo, contrato, frete, copias,
                                               copiasDoContrato)
            .manifesto;
    };

    auto novo = [this](const char *nome) {
        auto *ds = new ClientDataSet(this);
        ds->setObjectName(QLatin1String(nome));
        ds->setRemoteServer(m_operacional);
        ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
        return ds;
    };
    ClientDataSet_Manifesto = novo("ClientDataSet_Manifesto");
    ClientDataSet_Filial = novo("ClientDataSet_Filial");

    auto *raiz = new QVBoxLayout(this);
    auto *barra = new QHBoxLayout;
    raiz->addLayout(barra);
    BitBtn_Fechar = botaoDaBarra(barra, "BitBtn_Fechar", QStringLiteral("&Fechar"));
    BitBtn_Imprimir = botaoDaBarra(barra, "BitBtn_Imprimir", QStringLiteral("Imprimir"));
    BitBtn_Visualizar = botaoDaBarra(barra, "BitBtn_Visualizar", QStringLiteral("Visualizar (Tela)"));
    BitBtn_Configurar = botaoDaBarra(barra, "BitBtn_Configurar", QStringLiteral("Configurar"));
    BitBtn_Ajuda = botaoDaBarra(barra, "BitBtn_Ajuda", QStringLiteral("Ajuda"));
    barra->addStretch();

    auto *filtro = new QHBoxLayout;
    raiz->addLayout(filtro);
    filtro->addWidget(new QLabel(QStringLiteral("Origem"), this));
    ComboBox_Origem = nomeado(new QComboBox(this), "ComboBox_Origem");
    filtro->addWidget(ComboBox_Origem);
    filtro->addWidget(new QLabel(QStringLiteral("Destino"), this));
    ComboBox_Destino = nomeado(new QComboBox(this), "ComboBox_Destino");
    filtro->addWidget(ComboBox_Destino);
    filtro->addWidget(new QLabel(QString::fromUtf8("Período"), this));
    DateEdit_Inicial = nomeado(new QDateEdit(this), "DateEdit_Inicial");
    DateEdit_Final = nomeado(new QDateEdit(this), "DateEdit_Final");
    for (QDateEdit *d : {DateEdit_Inicial, DateEdit_Final}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        filtro->addWidget(d);
    }
    BitBtn_Pesquisar = nomeado(new QPushButton(QStringLiteral("Pesquisar"), this), "BitBtn_Pesquisar");
    filtro->addWidget(BitBtn_Pesquisar);
    filtro->addStretch();

    auto *porViagem = new QHBoxLayout;
    raiz->addLayout(porViagem);
    CheckBox_Viagem = nomeado(new QCheckBox(QStringLiteral("Viagem"), this), "CheckBox_Viagem");
    Edit_Viagem = nomeado(new QLineEdit(this), "Edit_Viagem");
    Edit_Viagem->setMaximumWidth(110);
    BitBtn_PesquisarViagem = nomeado(new QPushButton(QStringLiteral("Pesquisar Viagem"), this), "BitBtn_PesquisarViagem");
    CheckBox_ValorDoFrete = nomeado(new QCheckBox(QString::fromUtf8("Impressão com Valor de Frete"), this), "CheckBox_ValorDoFrete");
    porViagem->addWidget(CheckBox_Viagem);
    porViagem->addWidget(Edit_Viagem);
    porViagem->addWidget(BitBtn_PesquisarViagem);
    porViagem->addSpacing(24);
    porViagem->addWidget(CheckBox_ValorDoFrete);
    porViagem->addStretch();

    DBGrid_Manifesto = registers::novaGrade(this, "DBGrid_Manifesto", ClientDataSet_Manifesto,
                                            {{QStringLiteral("SiglaOrigem"), QStringLiteral("Origem"), 70, {}},
                                             {QStringLiteral("NumeroDaViagem"), QStringLiteral("Viagem"), 80, {}},
                                             {QStringLiteral("Serie"), QString::fromUtf8("Série"), 60, {}},
                                             {QStringLiteral("Manifesto"), QStringLiteral("Manifesto"), 80, {}},
                                             {QStringLiteral("SiglaDestino"), QStringLiteral("Destino"), 70, {}},
                                             {QStringLiteral("Emissao"), QStringLiteral("Emissao"), 90, QStringLiteral("dd/mm/yyyy")},
                                             {QStringLiteral("Placa"), QStringLiteral("Placa"), 80, {}},
                                             {QStringLiteral("Situacao"), QString::fromUtf8("Situação"), 200, {}}},
                                            registers::LinhaAtual::PelaSelecao);
    registers::ordenaPeloTitulo(DBGrid_Manifesto);
    raiz->addWidget(DBGrid_Manifesto, 1);

    connect(BitBtn_Fechar, &QToolButton::clicked, this, &QWidget::close);
    connect(BitBtn_Imprimir, &QToolButton::clicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::Imprimir);
    connect(BitBtn_Visualizar, &QToolButton::clicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::Visualizar);
    connect(BitBtn_Configurar, &QToolButton::clicked, this, [this] {
        QPrinter impressora;
        QPrintDialog dialogo(&impressora, this);
        ui::runModal(dialogo);
    });
    connect(BitBtn_Pesquisar, &QPushButton::clicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::Pesquisar);
    connect(BitBtn_PesquisarViagem, &QPushButton::clicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::PesquisarViagem);
    connect(CheckBox_Viagem, &QCheckBox::toggled, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::ViagemClick);
    connect(ComboBox_Origem, &QComboBox::activated, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::OrigemChange);
    connect(DBGrid_Manifesto, &QTableView::doubleClicked, this, &TForm_ManifestoDeViagemImpressaoMaisNovo::Visualizar);
    ui::onFieldExit(ComboBox_Origem, [this] { OrigemExit(); });
    ui::onFieldExit(Edit_Viagem, [this] { ViagemExit(); }, {CheckBox_Viagem, BitBtn_Fechar});

    auto tecla = [this](const QKeySequence &k, std::function<void()> f) {
        auto *s = new QShortcut(k, this);
        s->setContext(Qt::WidgetWithChildrenShortcut);
        connect(s, &QShortcut::activated, this, std::move(f));
    };
    tecla(QKeySequence(Qt::Key_Escape), [this] { close(); });
    tecla(QKeySequence(Qt::CTRL | Qt::Key_K), [this] {
        try {
            shell::CapturaTela(this);
        } catch (const std::exception &e) {
            ui::showMessage(QString::fromUtf8(e.what()));
        }
    });
    // F1 presses "Ajuda", which has no action of its own
    shell::TeclaDeAjuda(this, [this] { BitBtn_Ajuda->click(); });

    // Opening.
    const shell::TConfig &c = shell::Config();
    DateEdit_Inicial->setDate(QDate::currentDate());
    DateEdit_Final->setDate(QDate::currentDate());
    ClientDataSet_Filial->setCommandText(QString::fromUtf8(consulta::FiliaisDaImpressao));
    ClientDataSet_Filial->open();
    for (ClientDataSet_Filial->first(); !ClientDataSet_Filial->eof(); ClientDataSet_Filial->next())
        m_filiais.append(entradaDaFilial(ClientDataSet_Filial->fieldByName(QStringLiteral("Filial"))->asString().trimmed(),
                                         ClientDataSet_Filial->fieldByName(QStringLiteral("Sigla"))->asString()));
    ComboBox_Origem->addItem(QLatin1String(TodasAsOrigens));
    ComboBox_Origem->addItems(m_filiais);
    ComboBox_Destino->addItem(QLatin1String(TodosOsDestinos));
    ComboBox_Destino->addItems(m_filiais);
    CheckBox_ValorDoFrete->setChecked(instalacao::impressaoComValorDoFrete(c));
    ViagemClick();
    resize(900, 560);
}

TForm_ManifestoDeViagemImpressaoMaisNovo::~TForm_ManifestoDeViagemImpressaoMaisNovo() = default;

QString TForm_ManifestoDeViagemImpressaoMaisNovo::campo(const char *nome) const
{
    const ClientDataSet *m = ClientDataSet_Manifesto;
    if (!m->active() || m->isEmpty())
        return {};
    const data::Field *f = m->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::OrigemChange() { ComboBox_Destino->clear(); }

void TForm_ManifestoDeViagemImpressaoMaisNovo::OrigemExit()
{
    const shell::TConfig &c = shell::Config();
    const QString antes = ComboBox_Destino->currentText();
    const QStringList destinos = destinosPermitidos(m_filiais, ComboBox_Origem->currentText(), c.Login, c.Nivel, c.Filial);
    ComboBox_Destino->clear();
    ComboBox_Destino->addItems(destinos);
    const int i = ComboBox_Destino->findText(antes);
    if (!antes.isEmpty() && i >= 0)
        ComboBox_Destino->setCurrentIndex(i);
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::ViagemClick()
{
    const bool porViagem = CheckBox_Viagem->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(ComboBox_Origem), static_cast<QWidget *>(ComboBox_Destino),
                       static_cast<QWidget *>(DateEdit_Inicial), static_cast<QWidget *>(DateEdit_Final),
                       static_cast<QWidget *>(BitBtn_Pesquisar)})
        w->setEnabled(!porViagem);
    Edit_Viagem->setEnabled(porViagem);
    BitBtn_PesquisarViagem->setEnabled(porViagem);
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::ViagemExit()
{
    const QString n = Edit_Viagem->text().trimmed();
    if (n.isEmpty())
        return;
    try {
        Edit_Viagem->setText(shell::IncrementaComZeros(n, 0, 8));
    } catch (const shell::ErroDeConversao &) {
        ui::showMessage(QString::fromUtf8("Utilize apenas números para este item..."));
        Edit_Viagem->setFocus();
    }
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::abreLista(const PesquisaDeViagem &p, const QString &espera)
{
    ClientDataSet *m = ClientDataSet_Manifesto;
    m->close();
    m->setCommandText(p.sql);
    m->params() = p.params;
    if (!espera.isEmpty())
        shell::MostraProcessa(espera);
    try {
        m->open();
    } catch (...) {
        if (!espera.isEmpty())
            shell::FechaProcessa();
        throw;
    }
    if (!espera.isEmpty())
        shell::FechaProcessa();
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::Pesquisar()
{
    const QString origem = ComboBox_Origem->currentIndex() > 0 ? ComboBox_Origem->currentText() : QString();
    const QString destino = ComboBox_Destino->currentText() == QLatin1String(TodosOsDestinos) ? QString() : ComboBox_Destino->currentText();
    abreLista(pesquisaDeManifestos(origem, destino, DateEdit_Inicial->date(), DateEdit_Final->date()),
              QStringLiteral("Aguarde! Pesquisando Manifesto de Viagem"));
    if (ClientDataSet_Manifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado para Re-Impressão"));
        ComboBox_Origem->setFocus();
        return;
    }
    DBGrid_Manifesto->setFocus();
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::PesquisarViagem()
{
    ViagemExit();
    abreLista(manifestosDaViagem(Edit_Viagem->text().trimmed(), shell::Config().Filial), {});
    if (ClientDataSet_Manifesto->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Manifesto não Encontrado se você esta logado na Filial correta..."));
        return;
    }
    DBGrid_Manifesto->setFocus();
}

bool TForm_ManifestoDeViagemImpressaoMaisNovo::destinoEscolhido()
{
    if (CheckBox_Viagem->isChecked() || !ComboBox_Destino->currentText().isEmpty())
        return true;
    ui::showMessage(QStringLiteral("Escolha o Destino do Manifesto"));
    ComboBox_Destino->setFocus();
    return false;
}

bool TForm_ManifestoDeViagemImpressaoMaisNovo::imprimeAtual(bool visualizar)
{
    try {
        return imprimeManifesto(campo("Filial"), campo("NumeroDaViagem"), campo("Serie"), campo("Manifesto"), visualizar,
                                instalacao::relatorioDoManifestoInterno(shell::Config()), QStringLiteral("9999"),
                                CheckBox_ValorDoFrete->isChecked(), 1, 0);
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8("Não foi possível imprimir esse Manifesto\r") + QString::fromUtf8(e.what()));
        return false;
    }
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::Imprimir()
{
    if (!destinoEscolhido())
        return;
    // a direct print leaves the situation as it was
    imprimeAtual(false);
}

void TForm_ManifestoDeViagemImpressaoMaisNovo::Visualizar()
{
    if (!destinoEscolhido())
        return;
    ClientDataSet *m = ClientDataSet_Manifesto;
    if (!m->active() || m->isEmpty()) {
        ui::showMessage(QString::fromUtf8("Não há Manifesto para ser Impresso"));
        return;
    }
    // the row printed is the one marked, whatever the preview did to the selection meanwhile
    const int linha = m->recNo();
    const QString filial = campo("Filial"), viagem = campo("NumeroDaViagem"), serie = campo("Serie"), manifesto = campo("Manifesto");
    const bool aguardava = campo("Situacao") == texto(SituacaoDoManifesto::AguardandoImpressao);
    // only pages that left the preview for the printer mark the manifest; one already printed is
    // never sent to the server again
    if (!imprimeAtual(true) || !aguardava)
        return;
    bool marcado = false;
    try {
        marcado = m_operacional->appServer()
                      .call(QStringLiteral("AtualizaSituacaoManifesto"), {filial, viagem, serie, manifesto})
                      .toBool();
    } catch (const std::exception &e) {
        ui::showMessage(QString::fromUtf8(e.what()));
        return;
    }
    if (!marcado)
        return;
    // on screen only: the server keeps the table
    m->setRecNo(linha);
    m->edit();
    m->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDoManifesto::DocumentoImpresso));
    m->post();
    m->mergeChangeLog();
}

void registraTelaDeImpressaoDeManifesto()
{
    ui::registerScreen(QStringLiteral("TForm_ManifestoDeViagemImpressaoMaisNovo"),
                       [] { return new TForm_ManifestoDeViagemImpressaoMaisNovo; });
}

} // namespace cv::manifests
