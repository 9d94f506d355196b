/*
 * Configures a plain register screen for form series; browsing, editing and saving are left to the
 * base class. The configuration, including the dataset, is complete before the base constructor
 * runs, and the typed dataset pointer is filled in afterwards.
 */
#include "registers/FormularioSerie.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "registers/Comum.h"
#include "registers/Formulario.h"
#include "registers/FormularioCodigo.h"

namespace cv::registers {

namespace {
// Expects the connection already resolved by the constructor, because the same pointer serves both
// the dataset and the query for the type list.
cv::ui::RegisterConfig configuracaoFormularioSerie(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_FormularioSerie");
    c.caption = QStringLiteral("Cadastro de Séries para formulários");
    c.dataSet = new data::ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_FormularioSerie"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_FormularioSerie");
    c.commandText = QStringLiteral("Select * From FORMULARIOSERIE");
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.deleteQuestion = perguntaExcluirFormulario();
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Formulários");
    c.columns = {{QStringLiteral("TipoDeFormulario"), QStringLiteral("Tipo de Formulário"), 220, {}},
                 {QStringLiteral("Serie"), QStringLiteral("Série"), 90, {}},
                 {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 320, {}}};
    // The types are read once, during construction. If that query fails the combo has no choices,
    // but the screen is still built.
    c.fields = {campo("TipoDeFormulario", "Tipo de Formulário", cv::ui::EditKind::Combo, tiposDeFormulario(operacional)),
                campo("Serie", "Série"), campo("Descricao", "Descrição")};
    return c;
}
} // namespace

TForm_FormularioSerie::TForm_FormularioSerie(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoFormularioSerie(conexao(operacional, Servidor::Operacional)), parent)
{
    // This is the dataset created in the configuration, not a second one.
    ClientDataSet_FormularioSerie = dataSet();
}

} // namespace cv::registers
