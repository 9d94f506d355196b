#include "launcher/ConsultaCadastro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/RegisterScreen.h"

#include <QFormLayout>

namespace cv::launcher {

bool abreConsulta(ui::RegisterScreen &tela, remote::ConnectionBroker *licenca, const QString &metodo, const QString &texto,
                  const QString &naoCadastrado)
{
    try {
        licenca->appServer().call(metodo, {texto});
    } catch (const data::RemoteError &e) {
        ui::showMessage(e.message());
        return false;
    }
    tela.abre();
    if (!texto.isEmpty() && tela.dataSet()->isEmpty()) {
        ui::showMessage(naoCadastrado);
        return false;
    }
    return true;
}

void somenteNaInclusao(ui::RegisterScreen &tela, const QStringList &campos)
{
    data::ClientDataSet *ds = tela.dataSet();
    const auto ajusta = [&tela, ds, campos] {
        const bool inserindo = ds->state() == data::DataSetState::Insert;
        for (const QString &campo : campos) {
            if (data::Field *f = ds->active() ? ds->findField(campo) : nullptr)
                f->setReadOnly(!inserindo);
        }
        // the controls saw the state change before this
        for (QWidget *w : tela.findChildren<QWidget *>())
            if (ui::DataControl *controle = ui::DataControl::of(w); controle && campos.contains(controle->fieldName()))
                controle->refresh();
    };
    QObject::connect(ds, &data::ClientDataSet::stateChanged, &tela, ajusta);
    ajusta();
}

ui::DBLookupComboBox *listaDeFiliais(ui::RegisterScreen &tela, remote::ConnectionBroker *licenca, const QString &sql, const QString &nome,
                                     const QString &valor)
{
    auto *filiais = new data::ClientDataSet(&tela);
    filiais->setObjectName(QStringLiteral("ClientDataSet_Filial"));
    filiais->setRemoteServer(licenca);
    filiais->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    filiais->setCommandText(sql);
    if (!nome.isEmpty())
        filiais->setParam(nome, valor);
    auto *lista = new ui::DBLookupComboBox(tela.editPage());
    lista->setObjectName(QStringLiteral("DBLookupComboBox_Filial"));
    lista->setDataField(tela.dataSet(), QStringLiteral("Filial"));
    try {
        filiais->open();
    } catch (const std::exception &) {
        // no list: the branch cannot be chosen, as with a server that refused the read
    }
    lista->setListSource(filiais, QStringLiteral("Filial"), QStringLiteral("Sigla"));
    if (auto *form = qobject_cast<QFormLayout *>(tela.editPage()->layout())) {
        // first on the page and first for Tab: the page's fields follow it in their order
        QWidget *anterior = lista;
        for (int linha = 0; linha < form->rowCount(); ++linha)
            if (QLayoutItem *item = form->itemAt(linha, QFormLayout::FieldRole); item && item->widget()) {
                QWidget::setTabOrder(anterior, item->widget());
                anterior = item->widget();
            }
        form->insertRow(0, QStringLiteral("Filial"), lista);
    }
    return lista;
}

} // namespace cv::launcher
