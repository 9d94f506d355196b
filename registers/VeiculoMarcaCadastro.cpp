/*
 * Sets up the register of vehicle makes and its search by description. ConfiguraCatalogo gives the
 * basic config, and the constructor adds the texts, the search bar and the key numbering. Leaving
 * the search text and clicking "OK" both end in Edit_ConsultaExit, which rebuilds the query from
 * nothing and opens it again.
 */
#include "registers/VeiculoMarcaCadastro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/ConsultaComum.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace cv::registers {

using data::ClientDataSet;

TForm_VeiculoMarcaCadastro::TForm_VeiculoMarcaCadastro(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(ConfiguraCatalogo("Form_VeiculoMarcaCadastro", "Cadastro de Marca de Veiculo", conexao(operacional, Servidor::Operacional),
                                       "DataSetProvider_VeiculoMarca", "Select * from VEICULOMARCA", "Marca", "Marca", "Descrição"),
                     parent)
{
    // ConfiguraCatalogo is not passed these texts, so they are set on the config once the base
    // class holds it.
    m_config.deleteQuestion = QStringLiteral("Deseja excluir esta Marca de Veículo?");
    m_config.waitMessage = QStringLiteral("Aguarde! Pesquisando Marca de Veículo");
    ClientDataSet_VeiculoMarca = dataSet();
    ClientDataSet_VeiculoMarca->setObjectName(QStringLiteral("ClientDataSet_VeiculoMarca"));
    pageControl()->setTabText(1, QStringLiteral("Manutenção"));
    // This call also fills Button_Ok, so the two connections that use the button must come after
    // it.
    Edit_Consulta = BarraDeConsulta(this, QStringLiteral("Consulta"), Button_Ok);
    // a click on "OK" searches by itself, once
    ui::onFieldExit(Edit_Consulta, [this] { Edit_ConsultaExit(); }, {Button_Ok});
    connect(Button_Ok, &QPushButton::clicked, this, &TForm_VeiculoMarcaCadastro::Edit_ConsultaExit);
    ChaveDoServidor(this, "Marca");
    BotoesDoCatalogo(this);
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (QWidget *w = control(QStringLiteral("Descricao")))
            w->setFocus();
    });
}

void TForm_VeiculoMarcaCadastro::Edit_ConsultaExit()
{
    // The data set is closed before its command changes, and the old parameters go too, or a
    // :Descricao left from an earlier search would remain when the full list is asked for.
    ClientDataSet *ds = dataSet();
    const QString t = Edit_Consulta->text().trimmed().toUpper();
    ds->close();
    ds->params().clear();
    if (t.isEmpty()) {
        ds->setCommandText(QStringLiteral("Select * from VEICULOMARCA"));
    } else {
        ds->setCommandText(QStringLiteral("Select * from VEICULOMARCA where Descricao Like :Descricao") + QLatin1String(shell::ClausulaEscape));
        // EscapaLike works on the typed text alone; the % is added afterwards so that it stays a
        // wildcard. " ford" becomes "FORD%", which finds descriptions that begin with FORD.
        ds->setParam(QStringLiteral("Descricao"), shell::EscapaLike(t) + u'%');
    }
    abre();
    // The list may still be closed after abre, so active is tested before isEmpty. Focus then
    // returns to the text for another try.
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(QStringLiteral("Nenhuma Marca de Veículo foi Encontrado"));
        Edit_Consulta->setFocus();
        return;
    }
    grid()->setFocus();
}

} // namespace cv::registers
