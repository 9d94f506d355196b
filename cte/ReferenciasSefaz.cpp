#include "cte/ReferenciasSefaz.h"

#include "cte/ConsultasDeReferencia.h"
#include "cte/TelaDeSefaz.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/SocketConnection.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "shell/Conexao.h"
#include "shell/ConsultaComum.h"
#include "shell/Formatacao.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace cv::cte {

namespace {

data::ClientDataSet *refDataSet(QObject *dono, const char *nome, remote::ConnectionBroker *broker)
{
    auto *ds = new data::ClientDataSet(dono);
    ds->setObjectName(QLatin1String(nome));
    ds->setRemoteServer(broker);
    ds->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    return ds;
}

QToolBar *refToolBar(QWidget *dono)
{
    auto *barra = new QToolBar(dono);
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return barra;
}

QAction *refAcao(QToolBar *barra, const char *nome, const QString &texto)
{
    QAction *a = barra->addAction(texto);
    a->setObjectName(QLatin1String(nome));
    return a;
}

} // namespace

TForm_ServidoresSefaz::TForm_ServidoresSefaz(remote::ConnectionBroker *operacional, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_ServidoresSefaz"));
    setWindowTitle(QStringLiteral("Lista de Web Services (Sefaz)"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(900, 480);
    ClientDataSet_Servidores = refDataSet(this, "ClientDataSet_Servidores", tela::brokerOperacional(operacional));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    QToolBar *barra = refToolBar(this);
    // the record buttons of the register layout, kept and never enabled: the list is read-only
    for (const char *texto : {"&Novo F5", "&Confirmar F6 ", "&Cancelar F7 ", "&Deletar  F8 ", "F9 ", "F10 "}) {
        QAction *a = barra->addAction(QString::fromUtf8(texto));
        a->setEnabled(false);
        botoesDeRegistro << a;
    }
    dxBarButton_Ajuda = refAcao(barra, "dxBarButton_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = refAcao(barra, "Action_Fechar", QStringLiteral("&Fechar"));
    v->addWidget(barra);
    DBGrid_Servidores = shell::CriaGradeConsulta(this, ClientDataSet_Servidores,
                                                 {{QStringLiteral("UF"), QStringLiteral("UF"), 30, {}},
                                                  {QStringLiteral("TipoEmissao"), QString::fromUtf8("Tipo de Emissão"), 100, {}},
                                                  {QStringLiteral("Sped"), QStringLiteral("Sped"), 60, {}},
                                                  {QStringLiteral("Recepcao"), QString::fromUtf8("Web Service Recepção"), 220, {}},
                                                  {QStringLiteral("RetRecepcao"), QString::fromUtf8("Web Service Retorno Recepção"), 220, {}},
                                                  {QStringLiteral("Cancelamento"), QStringLiteral("Web Service Cancelamento"), 220, {}},
                                                  {QStringLiteral("Inutilizacao"), QString::fromUtf8("Web Service Inutilização"), 220, {}},
                                                  {QStringLiteral("ConsultaProtocolo"), QStringLiteral("Web Service Consulta de Protocolo "), 220, {}},
                                                  {QStringLiteral("StatusServico"), QString::fromUtf8("Web Service Status do Serviço"), 220, {}}},
                                                 QStringLiteral("DBGrid_Servidores"));
    v->addWidget(DBGrid_Servidores, 1);
    connect(dxBarButton_Ajuda, &QAction::triggered, this, &TForm_ServidoresSefaz::Ajuda);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
}

void TForm_ServidoresSefaz::Ajuda()
{
    const ConsultaDeReferencia c = consultaDeServidores(TipoDeDocumento);
    ClientDataSet_Servidores->close();
    shell::AbreConsulta(*ClientDataSet_Servidores, c.sql, c.params);
}

TForm_TabelaDeErrosCTe::TForm_TabelaDeErrosCTe(remote::ConnectionBroker *operacional, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_TabelaDeErrosCTe"));
    setWindowTitle(QStringLiteral("Tabela de Erros"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(820, 480);
    ClientDataSet_Erros = refDataSet(this, "ClientDataSet_Erros", tela::brokerOperacional(operacional));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(4, 4, 4, 4);
    QToolBar *barra = refToolBar(this);
    Action_Ajuda = refAcao(barra, "Action_Ajuda", QStringLiteral("Ajuda"));
    Action_Fechar = refAcao(barra, "Action_Fechar", QStringLiteral("&Fechar"));
    v->addWidget(barra);
    auto *pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel(QStringLiteral("Pesquisar por")));
    ComboBox_PesquisarPor = new QComboBox(this);
    ComboBox_PesquisarPor->setObjectName(QStringLiteral("ComboBox_PesquisarPor"));
    ComboBox_PesquisarPor->addItems({QString::fromUtf8("Código do Erro"), QString::fromUtf8("Descrição do Erro"), QStringLiteral("Lista Todos")});
    pesquisa->addWidget(ComboBox_PesquisarPor);
    Edit_Pesquisa = new QLineEdit(this);
    Edit_Pesquisa->setObjectName(QStringLiteral("Edit_Pesquisa"));
    pesquisa->addWidget(Edit_Pesquisa, 1);
    Button_Pesquisar = new QPushButton(QStringLiteral("Pesquisar"), this);
    Button_Pesquisar->setObjectName(QStringLiteral("Button_Pesquisar"));
    pesquisa->addWidget(Button_Pesquisar);
    v->addLayout(pesquisa);
    DBGrid_Erros = shell::CriaGradeConsulta(this, ClientDataSet_Erros,
                                            {{QStringLiteral("CodigoDoErro"), QString::fromUtf8("Código"), 60, {}},
                                             {QStringLiteral("DescricaoDoErro"), QString::fromUtf8("Descrição do Erro"), 560, {}},
                                             {QStringLiteral("ReEnvia"), QStringLiteral("Re-Envia"), 70, {}}},
                                            QStringLiteral("DBGrid_Erros"));
    v->addWidget(DBGrid_Erros, 1);
    Panel_Categoria = new QLabel(this);
    Panel_Categoria->setObjectName(QStringLiteral("Panel_Categoria"));
    Panel_Categoria->setFrameShape(QFrame::Panel);
    v->addWidget(Panel_Categoria);

    ClientDataSet_Erros->afterScroll = [this](data::ClientDataSet &ds) {
        const data::Field *f = ds.findField(QStringLiteral("Categoria"));
        Panel_Categoria->setText(QStringLiteral("CATEGORIA -> ") + (f && !ds.isEmpty() ? f->asString().trimmed() : QString()));
    };
    ClientDataSet_Erros->afterOpen = ClientDataSet_Erros->afterScroll;
    connect(ComboBox_PesquisarPor, &QComboBox::activated, this, &TForm_TabelaDeErrosCTe::trocaTipo);
    connect(Button_Pesquisar, &QPushButton::clicked, this, &TForm_TabelaDeErrosCTe::Pesquisar);
    connect(Edit_Pesquisa, &QLineEdit::returnPressed, this, &TForm_TabelaDeErrosCTe::Pesquisar);
    connect(Action_Fechar, &QAction::triggered, this, &QWidget::close);
    ComboBox_PesquisarPor->setCurrentIndex(0);
}

void TForm_TabelaDeErrosCTe::abre(const ConsultaDeReferencia &consulta)
{
    const QString tipo = TipoDeDocumento.trimmed();
    if (tipo == QLatin1String("CT-e"))
        setWindowTitle(QStringLiteral("Tabela de Erros CT-e"));
    else if (tipo == QLatin1String("MDF-e"))
        setWindowTitle(QStringLiteral("Tabela de Erros MDF-e"));
    ClientDataSet_Erros->close();
    shell::AbreConsulta(*ClientDataSet_Erros, consulta.sql, consulta.params, QString::fromUtf8("Aguarde! Pesquisando Códigos"));
}

void TForm_TabelaDeErrosCTe::trocaTipo(int indice)
{
    if (indice == 2) {
        abre(listaDeErros(TipoDeDocumento));
        return;
    }
    Edit_Pesquisa->setFocus();
}

void TForm_TabelaDeErrosCTe::Pesquisar()
{
    const int tipo = ComboBox_PesquisarPor->currentIndex();
    if (tipo == 0) {
        try {
            Edit_Pesquisa->setText(shell::IncrementaComZeros(Edit_Pesquisa->text().trimmed(), 0, 3));
        } catch (const std::exception &) {
            ui::showMessage(QStringLiteral("Utilize apenas números para esta Pesquisa!"));
            Edit_Pesquisa->setFocus();
        }
    }
    abre(consultaDeErros(PesquisaDeErro(tipo), Edit_Pesquisa->text(), TipoDeDocumento));
    if (!ClientDataSet_Erros->active() || ClientDataSet_Erros->isEmpty())
        ui::showMessage(QString::fromUtf8("Registro não Cadastrado!"));
    else
        DBGrid_Erros->setFocus();
}

void registraTelasDeReferenciaSefaz()
{
    ui::registerScreen(QStringLiteral("TForm_ServidoresSefaz"), [] { return new TForm_ServidoresSefaz; });
    ui::registerScreen(QStringLiteral("TForm_TabelaDeErrosCTe"), [] { return new TForm_TabelaDeErrosCTe; });
}

} // namespace cv::cte
