/*
 * Edits which series, form type and code each branch uses, with four lookup combos placed above
 * the standard description field. The constructor creates the lookup datasets first, then the
 * combos that list them, then the event handlers. Opening the main dataset first calls the server,
 * then opens the lookups and loads their lists. From then on a change of series or a move to
 * another row goes through one method, which finds the type of the series and refetches the codes
 * for it.
 */
#include "registers/FormularioSerieFilial.h"

#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "registers/Comum.h"
#include "registers/Formulario.h"
#include "shell/Config.h"

#include <QFormLayout>

namespace cv::registers {

using cv::data::ClientDataSet;
using cv::ui::DBLookupComboBox;

namespace {
// No command text is set here, unlike in the sibling registers; the server call made before
// opening deals with the rows.
cv::ui::RegisterConfig configuracaoFormularioSerieFilial(remote::ConnectionBroker *operacional)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_FormularioSerieFilial");
    c.caption = QStringLiteral("Cadastro de formulários para uma filial");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_FormularioSerieFilial"));
    c.connection = operacional;
    c.provider = QStringLiteral("DataSetProvider_FormularioSerieFilial");
    c.captions.cadastro = QStringLiteral("Manutenção");
    c.deleteQuestion = perguntaExcluirFormulario();
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Formulários");
    c.columns = {{QStringLiteral("Filial"), QStringLiteral("Filial"), 50, {}},
                 {QStringLiteral("Serie"), QStringLiteral("Série"), 70, {}},
                 {QStringLiteral("TipoDeFormulario"), QStringLiteral("Tipo de Formulario"), 220, {}},
                 {QStringLiteral("CodigoDoFormulario"), QStringLiteral("Código"), 70, {}},
                 {QStringLiteral("Descricao"), QStringLiteral("Descrição"), 300, {}}};
    // Only the description uses a generated edit. The other four columns get lookup combos in the
    // constructor.
    c.fields = {campo("Descricao", "Descrição")};
    return c;
}

} // namespace

TForm_FormularioSerieFilial::TForm_FormularioSerieFilial(remote::ConnectionBroker *operacional, QWidget *parent)
    : RegisterScreen(configuracaoFormularioSerieFilial(conexao(operacional, Servidor::Operacional)), parent), m_operacional(conexao(operacional, Servidor::Operacional))
{
    ClientDataSet_FormularioSerieFilial = dataSet();
    const bool todas = shell::Config().Nivel.trimmed() == u"3";
    ClientDataSet_Filial = novoDataSet(this, "ClientDataSet_Filial", m_operacional, "DataSetProvider_Geral",
                                       todas ? QStringLiteral("Select Filial, Sigla From FILIAL")
                                             : QStringLiteral("Select Filial, Sigla From FILIAL where Filial=:Filial"));
    // The parameter exists only in the restricted query, so it is set only when the user's level
    // is not "3".
    if (!todas)
        ClientDataSet_Filial->setParam(QStringLiteral("Filial"), shell::Config().Filial);
    ClientDataSet_Serie = novoDataSet(this, "ClientDataSet_Serie", m_operacional, "DataSetProvider_FormularioSerie",
                                      QStringLiteral("Select Serie,TipoDeFormulario From FormularioSerie"));
    ClientDataSet_Codigo = novoDataSet(this, "ClientDataSet_Codigo", m_operacional, "DataSetProvider_FormularioCodigo",
                                       QStringLiteral("Select TipoDeFormulario,CodigoDoFormulario From FormularioCodigo  where TipoDeFormulario=:TipoDeFormulario"));
    ClientDataSet_Codigo->setParam(QStringLiteral("TipoDeFormulario"), QString());

    // The pointer is taken by reference so that the member itself is assigned. The source dataset
    // must already exist when this runs.
    auto combo = [this](DBLookupComboBox *&w, const char *nome, const char *campo, ClientDataSet *fonte, const char *chave, const char *mostra) {
        w = new DBLookupComboBox(editPage());
        w->setObjectName(QString::fromLatin1(nome));
        w->setDataField(dataSet(), QString::fromLatin1(campo));
        w->setListSource(fonte, QString::fromLatin1(chave), QString::fromLatin1(mostra));
    };
    combo(DBLookupComboBox_Filial, "DBLookupComboBox_Filial", "Filial", ClientDataSet_Filial, "Filial", "Sigla");
    combo(DBLookupComboBox_Serie, "DBLookupComboBox_Serie", "Serie", ClientDataSet_Serie, "Serie", "Serie");
    // The type and code combos share one dataset, so a single refetch supplies both lists.
    combo(DBLookupComboBox_Tipo, "DBLookupComboBox_Tipo", "TipoDeFormulario", ClientDataSet_Codigo, "TipoDeFormulario", "TipoDeFormulario");
    combo(DBLookupComboBox_Codigo, "DBLookupComboBox_Codigo", "CodigoDoFormulario", ClientDataSet_Codigo, "CodigoDoFormulario",
          "CodigoDoFormulario");
    // Rows 0 to 3 push the generated description field below the combos. If the page has another
    // kind of layout, the combos are created but not placed.
    if (auto *form = qobject_cast<QFormLayout *>(editPage()->layout())) {
        form->insertRow(0, QStringLiteral("Filial"), DBLookupComboBox_Filial);
        form->insertRow(1, QStringLiteral("Série"), DBLookupComboBox_Serie);
        form->insertRow(2, QStringLiteral("Tipo de Formulário"), DBLookupComboBox_Tipo);
        form->insertRow(3, QStringLiteral("Código"), DBLookupComboBox_Codigo);
    }
    setFirstEdit(DBLookupComboBox_Filial);

    // The server limits the rows to what the user's level allows before they are read.
    ClientDataSet_FormularioSerieFilial->beforeOpen = [this](ClientDataSet &) {
        if (m_operacional->connection())
            m_operacional->appServer().call(QStringLiteral("AbrirFormularioSerieFilial"));
    };
    ClientDataSet_FormularioSerieFilial->afterOpen = [this](ClientDataSet &ds) {
        // Lookups that are already open are kept, so reopening the main dataset does not fetch
        // branches and series again.
        for (ClientDataSet *l : {ClientDataSet_Filial, ClientDataSet_Serie, ClientDataSet_Codigo})
            if (!l->active())
                l->open();
        // The type and code combos are left out because the series method called below reloads
        // them.
        for (DBLookupComboBox *c : {DBLookupComboBox_Filial, DBLookupComboBox_Serie})
            c->reloadList();
        if (data::Field *f = ds.findField(QStringLiteral("Serie")))
            f->onChange = [this](data::Field &campo) { SerieEscolhida(campo.asString()); };
        // The change handler does not run for the row already current after opening, so the first
        // refresh is made by hand; an empty result passes an empty series.
        SerieEscolhida(ds.isEmpty() ? QString() : ds.fieldByName(QStringLiteral("Serie"))->asString());
    };
    ClientDataSet_FormularioSerieFilial->afterScroll = [this](ClientDataSet &ds) {
        // While a row is being edited the change handler does this work, and running it from a
        // scroll as well could write the type into that row.
        if (!ds.isEditing() && ds.active() && !ds.isEmpty())
            SerieEscolhida(ds.fieldByName(QStringLiteral("Serie"))->asString());
    };
}

void TForm_FormularioSerieFilial::SerieEscolhida(const QString &serie)
{
    QString tipo;
    // The search moves the cursor of the series dataset and ignores case and outer spaces: " a1 "
    // finds "A1". When nothing is found the type stays empty.
    if (ClientDataSet_Serie->active() && !serie.trimmed().isEmpty()
        && ClientDataSet_Serie->locate(QStringLiteral("Serie"), serie.trimmed(), data::LocateOption::CaseInsensitive))
        tipo = ClientDataSet_Serie->fieldByName(QStringLiteral("TipoDeFormulario"))->asString();
    // The dataset is closed before the parameter changes and then reopened, so that its rows are
    // fetched for the new type.
    ClientDataSet_Codigo->close();
    ClientDataSet_Codigo->setParam(QStringLiteral("TipoDeFormulario"), tipo);
    ClientDataSet_Codigo->open();
    ClientDataSet *ds = dataSet();
    // The type is written only into a row being edited, so browsing changes no data. A series that
    // is not found leaves the stored type alone.
    if (ds->isEditing() && !tipo.isEmpty())
        ds->fieldByName(QStringLiteral("TipoDeFormulario"))->setValue(tipo);
    // Reloading has to follow the reopening, or the combos would list the codes of the previous
    // type.
    DBLookupComboBox_Tipo->reloadList();
    DBLookupComboBox_Codigo->reloadList();
}

} // namespace cv::registers
