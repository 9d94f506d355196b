/*
 * Gathers helpers for several register screens: choosing a broker, asking the server for its
 * clock, short reads and wiring of screens and nested datasets. The broker functions prefer the
 * one passed in and fall back to the session's. The wiring helpers attach handlers to datasets
 * that the caller owns, so they are called once the screen or datasets exist, and the handlers
 * then act on each state change or opening.
 */
#include "registers/FrotaComum.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"
#include "shell/Conexao.h"
#include "shell/Config.h"

namespace cv::registers {

remote::ConnectionBroker *brokerColeta(remote::ConnectionBroker *dada) { return dada ? dada : shell::dmConexao().ConnectionBroker_Coleta; }
remote::ConnectionBroker *brokerComercial(remote::ConnectionBroker *dada) { return dada ? dada : shell::dmConexao().ConnectionBroker_Comercial; }
remote::ConnectionBroker *brokerAcesso(remote::ConnectionBroker *dada) { return dada ? dada : shell::dmConexao().ConnectionBroker_Acesso; }

QDateTime DataEHoraDoServidor(remote::ConnectionBroker *coleta)
{
    // A null broker is accepted here because it is replaced by the session's; the two functions
    // below use theirs directly and need a real one.
    return brokerColeta(coleta)->appServer().call(QStringLiteral("DataEHoraDoServidor")).toDateTime();
}

QDateTime DataHoraDoServidor(remote::ConnectionBroker *broker)
{
    return broker->appServer().call(QStringLiteral("DataHoraDoServidor")).toDateTime();
}

QDate DataDoServidor(remote::ConnectionBroker *broker)
{
    const QVariant v = broker->appServer().call(QStringLiteral("DataDoServidor"));
    // The server may answer with a date and time or with a date alone. An answer that converts to
    // neither gives an invalid date.
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

QString LoginDaSessao() { return shell::Config().Login.trimmed(); }

QString NomeDoBanco(remote::ConnectionBroker *broker, const QString &codigo)
{
    // A blank code is answered without a trip to the server.
    if (codigo.trimmed().isEmpty())
        return {};
    try {
        const data::DataPacket p = consulta(broker, QStringLiteral("Select Nome from Banco where Codigo=:Codigo"),
                                            {data::Param{QStringLiteral("Codigo"), codigo}});
        return p.rows.isEmpty() ? QString() : p.rows.first().value(0).toString().trimmed();
    } catch (const std::exception &) {
        // A failed query looks the same to the caller as an unknown code.
        return {};
    }
}

QString texto(const data::ClientDataSet *ds, const char *campo)
{
    // A null or closed dataset also yields empty text, so callers need not test for it first.
    if (!ds || !ds->active())
        return {};
    const data::Field *f = ds->findField(QString::fromLatin1(campo));
    return f ? f->asString().trimmed() : QString();
}

} // namespace cv::registers

#include "platform/ui/RegisterScreen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::registers {

QLineEdit *BarraDeConsulta(ui::RegisterScreen *tela, const QString &rotulo, QPushButton *&ok)
{
    auto *barra = new QWidget(tela->gridPage());
    auto *h = new QHBoxLayout(barra);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(rotulo, barra));
    auto *edit = new QLineEdit(barra);
    edit->setObjectName(QStringLiteral("Edit_Consulta"));
    h->addWidget(edit, 1);
    // The button is handed back through the reference and nothing is connected to it here; the
    // caller connects it. The bar, a child of the grid page, owns both button and edit.
    ok = new QPushButton(QStringLiteral("OK"), barra);
    ok->setObjectName(QStringLiteral("Button_Ok"));
    h->addWidget(ok);
    if (auto *gl = qobject_cast<QVBoxLayout *>(tela->gridPage()->layout()))
        gl->insertWidget(0, barra);
    return edit;
}

// Builds only the configuration, with the key as an ordinary field. Hiding and locking the key is
// done by the next function, which needs the finished screen.
ui::RegisterConfig ConfiguraCatalogo(const char *objeto, const char *legenda, remote::ConnectionBroker *broker, const char *provider,
                                     const char *sql, const char *chave, const char *rotuloChave, const char *rotuloDescricao)
{
    ui::RegisterConfig c;
    c.objectName = QString::fromUtf8(objeto);
    c.caption = QString::fromUtf8(legenda);
    c.dataSet = new data::ClientDataSet;
    c.connection = broker;
    c.provider = QString::fromUtf8(provider);
    c.commandText = QString::fromUtf8(sql);
    c.columns = {{QString::fromUtf8(chave), QString::fromUtf8(rotuloChave), 60, {}},
                 {QStringLiteral("Descricao"), QString::fromUtf8(rotuloDescricao), 320, {}}};
    c.fields = {campo(chave, rotuloChave), campo("Descricao", rotuloDescricao)};
    return c;
}

void ChaveDoServidor(ui::RegisterScreen *tela, const char *chave)
{
    const QString nome = QString::fromLatin1(chave);
    data::ClientDataSet *ds = tela->dataSet();
    // The earlier handler is kept and run first. A handler assigned directly after this call would
    // replace both, so the screen must set its own beforehand.
    const auto antes = ds->afterOpen;
    ds->afterOpen = [nome, antes](data::ClientDataSet &d) {
        if (antes)
            antes(d);
        if (auto *f = d.findField(nome))
            f->setRequired(false);   // the server numbers the row when it is inserted
    };
    QObject::connect(ds, &data::ClientDataSet::stateChanged, tela, [tela, nome] {
        QWidget *w = tela->control(nome);
        if (!w)
            return;
        // The key is disabled in every state, but its row is hidden only during an insert, when it
        // has no number yet.
        w->setEnabled(false);
        if (auto *form = qobject_cast<QFormLayout *>(tela->editPage()->layout()))
            form->setRowVisible(w, tela->dataSet()->state() != data::DataSetState::Insert);
    });
}

} // namespace cv::registers

namespace cv::registers {

QMetaObject::Connection EditaMestreComODetalhe(QObject *contexto, data::ClientDataSet *detalhe, data::ClientDataSet *mestre,
                                               std::function<void()> depois)
{
    return QObject::connect(detalhe, &data::ClientDataSet::stateChanged, contexto, [detalhe, mestre, depois] {
        // Only a detail row entering Edit counts; an appended one is in Insert and does not touch
        // the master. A master that is already being changed, or has no row, is left alone.
        if (detalhe->state() != data::DataSetState::Edit || mestre->state() != data::DataSetState::Browse || mestre->isEmpty())
            return;
        try {
            mestre->edit();
        } catch (const std::exception &) {
            // When the master refuses to be edited, the follow-up is skipped too.
            return;
        }
        if (depois)
            depois();
    });
}

data::ClientDataSet *NovaLinhaDeHistorico(data::ClientDataSet *veiculo, const QDateTime &quando, const QVariant &motorista, const QVariant &nome)
{
    data::ClientDataSet *h = veiculo->fieldByName(QStringLiteral("SQLDataSet_VeiculoHistorico"))->nestedDataSet();
    if (auto *linha = h->findField(QStringLiteral("LinhaDeObservacao")))
        linha->setRequired(false);   // numbered by the server when the line is stored
    // The new line is returned still unposted, so the caller can fill in the rest and must post
    // it.
    h->append();
    h->fieldByName(QStringLiteral("Placa"))->setValue(veiculo->fieldByName(QStringLiteral("Placa"))->value());
    h->fieldByName(QStringLiteral("DataEHoraDaObs"))->setValue(quando);
    h->fieldByName(QStringLiteral("Motorista"))->setValue(motorista);
    h->fieldByName(QStringLiteral("Nome"))->setValue(nome);
    h->fieldByName(QStringLiteral("Usuario"))->setValue(LoginDaSessao());
    return h;
}

} // namespace cv::registers
