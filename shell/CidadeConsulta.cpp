#include "shell/CidadeConsulta.h"

#include "platform/ui/FieldExit.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/ConsultaComum.h"
#include "shell/DiversosTela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

namespace cv::shell {

TForm_CidadeConsulta::TForm_CidadeConsulta(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_CidadeConsulta"));
    setWindowTitle(QStringLiteral("Consulta Cadastro de Cidades"));
    ClientDataSet_CidadeConsulta = new data::ClientDataSet(this);
    ClientDataSet_CidadeConsulta->setRemoteServer(&BrokerLicenca());
    ClientDataSet_CidadeConsulta->setProviderName(QStringLiteral("DataSetProvider_CidadeConsulta"));
    ClientDataSet_Uf = new data::ClientDataSet(this);
    ClientDataSet_Uf->setRemoteServer(&BrokerLicenca());
    ClientDataSet_Uf->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Uf->setCommandText(QStringLiteral("Select Uf from ESTADO"));

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Selecionar")));
    ComboBox_Selecionar = new QComboBox;
    ComboBox_Selecionar->addItems({QStringLiteral("Codigo da Cidade"), QStringLiteral("Cidade + Uf"), QStringLiteral("Cidade")});
    topo->addWidget(ComboBox_Selecionar);
    topo->addStretch();
    for (auto [edit, rotulo] : {std::pair{&Edit_Inicio, "Início"}, std::pair{&Edit_Fim, "Fim"}, std::pair{&Edit_Tempo, "Tempo"}}) {
        topo->addWidget(new QLabel(QString::fromUtf8(rotulo)));
        *edit = new QLineEdit;
        (*edit)->setReadOnly(true);
        (*edit)->setMaximumWidth(90);
        topo->addWidget(*edit);
    }
    raiz->addLayout(topo);

    Paineis = new QStackedWidget;
    auto painel = [this](std::initializer_list<QWidget *> widgets) {
        auto *p = new QWidget;
        auto *l = new QHBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget *w : widgets)
            l->addWidget(w);
        l->addStretch();
        Paineis->addWidget(p);
    };
    Edit_Codigo = new QLineEdit;
    Edit_Codigo->setMaxLength(6);
    Button_PesquisarCodigo = new QPushButton(QStringLiteral("Pesquisar"));
    painel({new QLabel(QStringLiteral("Código")), Edit_Codigo, Button_PesquisarCodigo});
    Edit_CidadeUf = new QLineEdit;
    Edit_CidadeUf->setMinimumWidth(260);
    ComboBox_Uf = new QComboBox;
    Button_PesquisarCidadeUf = new QPushButton(QStringLiteral("Pesquisar"));
    painel({new QLabel(QStringLiteral("Cidade")), Edit_CidadeUf, new QLabel(QStringLiteral("Uf")), ComboBox_Uf, Button_PesquisarCidadeUf});
    Edit_Cidade = new QLineEdit;
    Edit_Cidade->setMinimumWidth(260);
    CheckBox_PesquisaSimples = new QCheckBox(QStringLiteral("Pesquisa Simples"));
    Button_PesquisarCidade = new QPushButton(QStringLiteral("Pesquisar"));
    painel({new QLabel(QStringLiteral("Cidade")), Edit_Cidade, CheckBox_PesquisaSimples, Button_PesquisarCidade});
    raiz->addWidget(Paineis);

    DBGrid_Cidade = CriaGradeConsulta(this, ClientDataSet_CidadeConsulta,
                                      {{QStringLiteral("CodigoDaCidade"), QStringLiteral("Código"), 70, {}},
                                       {QStringLiteral("Cidade"), {}, 240, {}},
                                       {QStringLiteral("Uf"), {}, 30, {}},
                                       {QStringLiteral("CepDaLocalidade"), QStringLiteral("Cep"), 80, {}},
                                       {QStringLiteral("TipoDeLocalidade"), QStringLiteral("Tipo de Localidade"), 140, {}},
                                       {QStringLiteral("SituacaoDaLocalidade"), QStringLiteral("Situação"), 60, {}},
                                       {QStringLiteral("AliquotaDeIss"), QStringLiteral("Alíquota de ISS"), 90, {}}},
                                      QStringLiteral("DBGrid_Cidade"));
    raiz->addWidget(DBGrid_Cidade, 1);

    if (AbreComEspera(*ClientDataSet_Uf, QString())) {
        QStringList ufs;
        for (ClientDataSet_Uf->first(); !ClientDataSet_Uf->eof(); ClientDataSet_Uf->next())
            ufs << ClientDataSet_Uf->fieldByName(QStringLiteral("Uf"))->asString().trimmed();
        ufs.sort();
        ComboBox_Uf->addItems(ufs);
    }

    connect(ComboBox_Selecionar, &QComboBox::currentIndexChanged, this, [this] { ComboBox_SelecionarChange(); });
    for (QPushButton *b : {Button_PesquisarCodigo, Button_PesquisarCidadeUf, Button_PesquisarCidade})
        connect(b, &QPushButton::clicked, this, [this] { Pesquisa(); });
    auto aoSair = [this](QLineEdit *e) {
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            if (!e->text().trimmed().isEmpty())
                Pesquisa();
        });
    };
    aoSair(Edit_Codigo);
    aoSair(Edit_Cidade);
    ui::onFieldExit(ComboBox_Uf, [this] {
        if (!Edit_CidadeUf->text().trimmed().isEmpty())
            Pesquisa();
    });
    ComboBox_Selecionar->setCurrentIndex(PorCidadeUf);
    ComboBox_SelecionarChange();
    resize(820, 480);
}

void TForm_CidadeConsulta::ComboBox_SelecionarChange()
{
    Paineis->setCurrentIndex(ComboBox_Selecionar->currentIndex());
}

void TForm_CidadeConsulta::Pesquisa()
{
    const QTime inicio = QTime::currentTime();
    QElapsedTimer relogio;
    relogio.start();
    Edit_Inicio->setText(inicio.toString(QStringLiteral("hh:mm:ss")));
    Edit_Fim->clear();
    Edit_Tempo->clear();

    QString modo, campo, codigo, cidade, uf;
    switch (ComboBox_Selecionar->currentIndex()) {
    case PorCodigo:
        modo = QStringLiteral("1");
        campo = QStringLiteral("CODIGODACIDADE");
        codigo = Edit_Codigo->text().trimmed();
        break;
    case PorCidadeUf:
        modo = QStringLiteral("2");
        campo = QStringLiteral("CIDADE+UF");
        cidade = Edit_CidadeUf->text().trimmed().toUpper();
        uf = ComboBox_Uf->currentText();
        break;
    default: {
        modo = QStringLiteral("1");
        campo = QStringLiteral("CIDADE");
        const QString texto = EscapaLike(Edit_Cidade->text().trimmed().toUpper());
        cidade = CheckBox_PesquisaSimples->isChecked() ? texto : u'%' + texto + u'%';
        break;
    }
    }
    ClientDataSet_CidadeConsulta->close();
    try {
        BrokerLicenca().appServer().call(QStringLiteral("CidadeConsulta"),
                                         {modo, campo, codigo, remote::Arg::ref(cidade), uf});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return;
    }
    const bool achou = AbreComEspera(*ClientDataSet_CidadeConsulta, QStringLiteral("Aguarde! Pesquisando Cidades"));
    const QTime fim = QTime::currentTime();
    Edit_Fim->setText(fim.toString(QStringLiteral("hh:mm:ss")));
    Edit_Tempo->setText(QTime(0, 0).addMSecs(int(relogio.elapsed())).toString(QStringLiteral("hh:mm:ss.zzz")));
    if (!achou && ClientDataSet_CidadeConsulta->active())
        ui::showMessage(QStringLiteral("Cidade não Encontrada!"));
}

void TForm_CidadeConsulta::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_K && (e->modifiers() & Qt::ControlModifier)) {
        try {
            CapturaTela();
        } catch (const std::exception &x) {
            ui::showMessage(QString::fromUtf8(x.what()));
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace cv::shell
