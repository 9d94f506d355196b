#include "shell/TrocaFilial.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "shell/Conexao.h"
#include "shell/Config.h"
#include "shell/Menu.h"
#include "shell/Sessao.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::shell {

namespace {

data::ProviderConnection &licencaDaTroca()
{
    if (TFORM_MENU *m = FORM_MENU(); m && m->licenca())
        return *m->licenca();
    return *dmConexao().ConnectionBroker_Licenca;
}

data::ProviderConnection &acessoDoPrograma()
{
    if (TFORM_MENU *m = FORM_MENU(); m && m->acesso())
        return *m->acesso();
    return *dmConexao().ConnectionBroker_Acesso;
}

TConfig &configDoPrograma() { return FORM_MENU() ? FORM_MENU()->config() : Config(); }

// The MDI area the screen lives in, or null.
QMdiArea *areaDe(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *a = qobject_cast<QMdiArea *>(p))
            return a;
    return nullptr;
}

} // namespace

TForm_AlteraFilial::TForm_AlteraFilial(QWidget *parent)
    : TForm_AlteraFilial(licencaDaTroca(), acessoDoPrograma(), configDoPrograma(), parent)
{
}

TForm_AlteraFilial::TForm_AlteraFilial(data::ProviderConnection &licenca, data::ProviderConnection &acesso, TConfig &config,
                                       QWidget *parent)
    : QWidget(parent), m_licenca(&licenca), m_acesso(&acesso), m_config(config)
{
    setObjectName(QStringLiteral("Form_AlteraFilial"));
    setWindowTitle(QStringLiteral("Alterar a Filial Logada"));
    monta();
}

void TForm_AlteraFilial::monta()
{
    const TConfig &c = m_config;
    auto *layout = new QVBoxLayout(this);
    auto *topo = new QFormLayout;
    const QPair<const char *, QString> campos[] = {
        {"Filial atual", c.Filial + QStringLiteral(" - ") + c.Sigla},
        {"CNPJ", c.CnpjFilial},
        {"Endereço", c.TipoDeEndereco + QLatin1Char(' ') + c.Endereco + QStringLiteral(", ") + c.Numero},
        {"Cep", c.Cep},
        {"Estado/UF", c.Cidade + QStringLiteral(" - ") + c.Uf},
        {"Usuário", c.Login},
        {"I. Estadual", c.Inscricao},
    };
    for (const auto &[titulo, valor] : campos) {
        auto *l = new QLabel(valor, this);
        l->setObjectName(QString::fromUtf8(titulo));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        topo->addRow(QString::fromUtf8(titulo), l);
        m_campos << l;
    }
    layout->addLayout(topo);

    ClientDataSet_Filial = new data::ClientDataSet(this);
    ClientDataSet_Filial->setObjectName(QStringLiteral("ClientDataSet_Filial"));
    ClientDataSet_Filial->setRemoteServer(m_licenca);
    ClientDataSet_Filial->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Filial->setCommandText(QStringLiteral(
        "Select Empresa,Filial,Cnpj,Sigla,TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep from Filial where Filial<>:Filial and "
        "Filial<>:FilialAtual"));
    ClientDataSet_Filial->setParam(QStringLiteral("Filial"), QStringLiteral("FR"));
    ClientDataSet_Filial->setParam(QStringLiteral("FilialAtual"), c.Filial);
    try {
        ClientDataSet_Filial->open();
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
    }

    Grid_Filial = new QTableView(this);
    Grid_Filial->setObjectName(QStringLiteral("DBGrid_Filial"));
    Grid_Filial->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid_Filial->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *modelo = new data::DataSetModel(Grid_Filial);
    modelo->setDataSet(ClientDataSet_Filial);
    modelo->setReadOnly(true);
    Grid_Filial->setModel(modelo);
    connect(Grid_Filial->horizontalHeader(), &QHeaderView::sectionClicked, modelo, [modelo](int coluna) {
        if (modelo->dataSet()->active())
            modelo->sort(coluna);
    });
    // the branch moved to by mouse or keys is the one taken
    connect(Grid_Filial->selectionModel(), &QItemSelectionModel::currentRowChanged, modelo, [modelo](const QModelIndex &i) {
        if (i.isValid())
            modelo->setCurrentRow(i.row());
    });
    layout->addWidget(Grid_Filial, 1);

    BitBtn_Aceitar = new QPushButton(QStringLiteral("Alterar a Filial Logada"), this);
    BitBtn_Aceitar->setObjectName(QStringLiteral("BitBtn_Aceitar"));
    connect(BitBtn_Aceitar, &QPushButton::clicked, this, &TForm_AlteraFilial::BitBtn_AceitarClick);
    layout->addWidget(BitBtn_Aceitar);
    // "Ajuda" has no help of its own to show.
    auto *ajuda = new QPushButton(QStringLiteral("Ajuda"), this);
    ajuda->setObjectName(QStringLiteral("dxBarButton_Ajuda"));
    layout->addWidget(ajuda);
    auto *fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    connect(fechar, &QPushButton::clicked, this, &QWidget::close);
    layout->addWidget(fechar);
    resize(640, 420);
}

QString TForm_AlteraFilial::campo(const char *nome) const
{
    for (QLabel *l : m_campos)
        if (l->objectName() == QString::fromUtf8(nome))
            return l->text();
    return {};
}

void TForm_AlteraFilial::BitBtn_AceitarClick()
{
    data::ClientDataSet &ds = *ClientDataSet_Filial;
    if (!ds.active() || ds.isEmpty()) {
        ui::showMessage(QStringLiteral("Não há nenhuma Filial selecionada!"));
        return;
    }
    if (QMdiArea *area = areaDe(this); area && area->subWindowList().size() >= 2) {
        ui::showMessage(QStringLiteral("Você precisa fechar todas as Janelas para utilizar esta opção"));
        return;
    }
    const QString filial = ds.fieldByName(QStringLiteral("Filial"))->asString().trimmed();
    const QString sigla = ds.fieldByName(QStringLiteral("Sigla"))->asString().trimmed();
    const QString login = m_config.Login.trimmed();
    if (TFORM_MENU *m = FORM_MENU())
        m->setPainelDeStatus(1, QStringLiteral("Filial - ") + filial + QLatin1Char('-') + sigla);
    if (!CarregaSessao(login, filial, *m_acesso, m_config))
        return;
    ui::showMessage(QStringLiteral("Ok, Sr(a) ") + login + QStringLiteral(", Você esta Logado agora na Filial ") + filial
                    + QLatin1Char('-') + sigla);
    close();
}

} // namespace cv::shell
