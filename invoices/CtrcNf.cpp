#include "invoices/CtrcNf.h"

#include "invoices/Consultas.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/text/DateFormat.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "shell/Config.h"
#include "shell/ConsultaComum.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::invoices {

QString SituacaoDupla(const QString &Situacao, QDate DataDeEntrega, const QString &DescricaoDaOcorrencia)
{
    QString s;
    if (!Situacao.trimmed().isEmpty())
        s = Situacao.trimmed();
    else if (DataDeEntrega.isValid())
        s = QStringLiteral("ENTREGUE EM ") + text::dateToStr(DataDeEntrega);
    else if (!DescricaoDaOcorrencia.trimmed().isEmpty())
        s = QStringLiteral("OCOR. AGUARD. SOLUÇÃO -> ") + DescricaoDaOcorrencia.trimmed();
    return s.left(TamanhoDaSituacaoDupla);
}

TForm_CtrcNf::TForm_CtrcNf(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_CtrcNf"));
    setWindowTitle(QStringLiteral("Notas Fiscais Encontradas pelo Sistema"));
    setAttribute(Qt::WA_DeleteOnClose, false);

    ClientDataSet_CNFMaisDeUma = new data::ClientDataSet(this);
    ClientDataSet_CNFMaisDeUma->setObjectName(QStringLiteral("ClientDataSet_CNFMaisDeUma"));
    ClientDataSet_CNFMaisDeUma->setRemoteServer(&shell::BrokerLicenca());
    ClientDataSet_CNFMaisDeUma->setProviderName(QStringLiteral("DataSetProvider_CNFMaisDeUma"));
    ClientDataSet_Ocorrencia = new data::ClientDataSet(this);
    ClientDataSet_Ocorrencia->setRemoteServer(&shell::BrokerLicenca());
    ClientDataSet_Ocorrencia->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Ocorrencia->setCommandText(QString::fromUtf8(consulta::OcorrenciaNaoSolucionada));

    data::FieldDef situacao;
    situacao.name = QStringLiteral("SituacaoDupla");
    situacao.size = TamanhoDaSituacaoDupla;
    ClientDataSet_CNFMaisDeUma->addField(situacao, data::FieldKind::Calculated);
    ClientDataSet_CNFMaisDeUma->onCalcFields = [this](data::ClientDataSet &ds) {
        const QString sit = ds.fieldByName(QStringLiteral("Situacao"))->asString();
        const QDate entrega = ds.fieldByName(QStringLiteral("DataDeEntrega"))->asDate();
        QString ocorrencia;
        if (sit.trimmed().isEmpty() && !entrega.isValid()) {
            ClientDataSet_Ocorrencia->close();
            ClientDataSet_Ocorrencia->setParam(QStringLiteral("P0"), ds.fieldByName(QStringLiteral("FilialLancamento"))->asString());
            ClientDataSet_Ocorrencia->setParam(QStringLiteral("P1"), ds.fieldByName(QStringLiteral("Controle"))->asString());
            ClientDataSet_Ocorrencia->setParam(QStringLiteral("P2"), QStringLiteral("NAO"));
            ClientDataSet_Ocorrencia->open();
            if (!ClientDataSet_Ocorrencia->isEmpty())
                ocorrencia = ClientDataSet_Ocorrencia->fieldByName(QStringLiteral("Descricao"))->asString();
        }
        ds.fieldByName(QStringLiteral("SituacaoDupla"))->setValue(SituacaoDupla(sit, entrega, ocorrencia));
    };

    auto *raiz = new QVBoxLayout(this);
    DBGrid_CNFMaisDeUma = shell::CriaGradeConsulta(this, ClientDataSet_CNFMaisDeUma,
                                                   {{QStringLiteral("NotaFiscal"), QStringLiteral("N.Fiscal"), 80, {}},
                                                    {QStringLiteral("DataDeEmissao"), QStringLiteral("Emissão"), 80, QStringLiteral("dd/mm/yyyy")},
                                                    {QStringLiteral("ValorDaNota"), QStringLiteral("Valor"), 90, QStringLiteral("0.00")},
                                                    {QStringLiteral("RazaoSocialRem"), QStringLiteral("Remetente"), 200, {}},
                                                    {QStringLiteral("RazaoSocialDes"), QStringLiteral("Destinatário"), 200, {}},
                                                    {QStringLiteral("SituacaoDupla"), QStringLiteral("Situação da NF"), 220, {}},
                                                    {QStringLiteral("DescricaoServico"), QStringLiteral("Serviço"), 160, {}}},
                                                   QStringLiteral("DBGrid_CNFMaisDeUma"));
    raiz->addWidget(DBGrid_CNFMaisDeUma, 1);
    Label_Quantidade = new QLabel;
    Label_Quantidade->setObjectName(QStringLiteral("Label_Quantidade"));
    auto *rodape = shell::LinhaOkCancelar(this, Button_OK, Button_Cancelar);
    rodape->insertWidget(0, Label_Quantidade);
    raiz->addLayout(rodape);
    // a long name or state is cut in its column: the click shows it whole
    connect(DBGrid_CNFMaisDeUma, &QTableView::clicked, this,
            [this](const QModelIndex &i) { DBGrid_CNFMaisDeUma->setToolTip(i.data(Qt::DisplayRole).toString()); });
    shell::InstalaTeclasDeConsulta(this, ClientDataSet_CNFMaisDeUma, Qt::Key_F9, Qt::Key_F10);
    resize(1060, 360);
}

TForm_CtrcNf::~TForm_CtrcNf() = default;

void TForm_CtrcNf::mostraQuantidade()
{
    const int n = ClientDataSet_CNFMaisDeUma->active() ? ClientDataSet_CNFMaisDeUma->recordCount() : 0;
    Label_Quantidade->setText(QStringLiteral("%1 Registro(s)").arg(n));
    Button_OK->setEnabled(n > 0);
}

QString TForm_CtrcNf::Pesquisa(const QString &Numero, const QString &Modo)
{
    ClientDataSet_CNFMaisDeUma->setFiltered(false);
    ClientDataSet_CNFMaisDeUma->onFilterRecord = {};
    ClientDataSet_CNFMaisDeUma->close();
    // the dialog outlives calls; the broker in force now is the one to read through
    ClientDataSet_CNFMaisDeUma->setRemoteServer(&shell::BrokerLicenca());
    ClientDataSet_Ocorrencia->setRemoteServer(&shell::BrokerLicenca());
    QString mensagem;
    QString segundo;
    bool chama = true;
    if (Modo == QLatin1String("COMUM")) {
        mensagem = QStringLiteral("Nota fiscal não encontrada!");
    } else if (Modo == QLatin1String("BO")) {
        mensagem = QStringLiteral("Nota fiscal não pode ser alterada! Ela já foi entregue.");
        segundo = QStringLiteral("BO");
    } else if (Modo == QLatin1String("ESPECIALRE")) {
        mensagem = QStringLiteral("Nota fiscal não está disponível para EMBARQUE/ENTREGA.");
        segundo = QStringLiteral("RE");
        const QString filial = shell::Config().Filial.trimmed();
        ClientDataSet_CNFMaisDeUma->onFilterRecord = [filial](data::ClientDataSet &ds) {
            return ds.fieldByName(QStringLiteral("FilialAtual"))->asString().trimmed() == filial;
        };
        ClientDataSet_CNFMaisDeUma->setFiltered(true);
    } else {
        chama = false;
    }
    if (chama) {
        shell::BrokerLicenca().appServer().call(QStringLiteral("NFMaisDeUma"), {Numero.trimmed(), segundo});
        ClientDataSet_CNFMaisDeUma->open();
    }
    mostraQuantidade();
    return mensagem;
}

void PesquisaConhecimentoPelaNota(QString &Numero, const QString &Modo, QString &FilialLancamento)
{
    // one dialog for every call, as the callers' screens expect; each call sets its own filter
    static QPointer<TForm_CtrcNf> dialogo;
    if (!dialogo)
        dialogo = new TForm_CtrcNf;
    const QString numero = Numero;
    Numero.clear();
    FilialLancamento.clear();
    const QString mensagem = dialogo->Pesquisa(numero, Modo);
    data::ClientDataSet *ds = dialogo->ClientDataSet_CNFMaisDeUma;
    if (!ds->active() || ds->isEmpty()) {
        ui::messageBox(mensagem, ui::applicationTitle(), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
        return;
    }
    if (ui::runModal(*dialogo) != QDialog::Accepted)
        return;
    Numero = ds->fieldByName(QStringLiteral("Controle"))->asString();
    FilialLancamento = ds->fieldByName(QStringLiteral("FilialLancamento"))->asString();
}

} // namespace cv::invoices
