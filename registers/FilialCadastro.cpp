/*
 * Builds the branch screen from a configuration of columns and fields, then adds to the finished
 * screen what the configuration cannot carry: the folder button, the integrations page, defaults
 * for new rows and the link between two fields. The edits go through one data set, the screen's
 * own; two more data sets read the companies and the states. The constructor wires the signals
 * first, then opens those two sets and fills the state list. From there on the code runs on
 * signals: a new row, a field change, a refresh, leaving the state list or a click on the folder
 * button.
 */
#include "registers/FilialCadastro.h"

#include "platform/data/ClientDataSet.h"
#include "platform/os/InstallFolder.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "registers/FormularioDeCampos.h"
#include "registers/Regras.h"
#include "shell/ConsultaCidade2.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace cv::registers {

using cv::data::ClientDataSet;
using cv::ui::EditField;
using cv::ui::EditKind;

namespace {

EditField textoFilial(const char *field, const char *label) { return campo(field, label); }
EditField lista(const char *field, const char *label, QStringList items) { return campo(field, label, EditKind::Combo, std::move(items)); }

// Runs while the base class is still being constructed, so it takes the broker as an argument and
// creates the data set without a parent: there is no screen yet to own it.
cv::ui::RegisterConfig configuracaoFilialCadastro(remote::ConnectionBroker *comercial)
{
    cv::ui::RegisterConfig c;
    c.objectName = QStringLiteral("Form_FilialCadastro");
    c.caption = QStringLiteral("Cadastro de Filiais");
    c.dataSet = new ClientDataSet;
    c.dataSet->setObjectName(QStringLiteral("ClientDataSet_FilialCadastro"));
    c.connection = comercial;
    c.provider = QStringLiteral("DataSetProvider_FilialCadastro");
    c.commandText = QStringLiteral("Select * from FILIAL");
    c.captions.consulta = QStringLiteral("Pesquisar");
    c.deleteQuestion = QStringLiteral("Deseja excluir esta Filial?");
    c.waitMessage = QStringLiteral("Aguarde! Pesquisando Filiais");
    c.columns = {{QStringLiteral("Filial"), QStringLiteral("Filial"), 40, {}},
                 {QStringLiteral("Sigla"), QStringLiteral("Sigla"), 60, {}},
                 {QStringLiteral("Cnpj"), QStringLiteral("CNPJ"), 130, {}},
                 {QStringLiteral("Cidade"), QStringLiteral("Cidade"), 200, {}},
                 {QStringLiteral("Uf"), QStringLiteral("UF"), 30, {}}};
    // Starts from the same helper as the text fields and then changes the kind, so the company is
    // picked from EMPRESA by its NomeFantasia instead of being typed as a bare code.
    EditField empresa = textoFilial("Empresa", "Empresa");
    empresa.kind = EditKind::Lookup;
    empresa.lookup = cv::ui::LookupSpec{QStringLiteral("EMPRESA"), QStringLiteral("Empresa"), QStringLiteral("NomeFantasia"),
                                        QStringLiteral("DataSetProvider_Geral"), QStringLiteral("TForm_EmpresaCadastro"), {}};
    EditField estabelecimento = textoFilial("EstabelecimentoFortes", "Estabelec.");
    // The Uf list is left empty on purpose: its items come from the server and are added at the
    // end of the constructor. The RE Abertas text splits at the blanks into ten items, "1" to
    // "10", and the default given to new rows, 10, is the last of them.
    c.fields = {
        empresa, textoFilial("Filial", "Filial"), textoFilial("Sigla", "Sigla"), textoFilial("Cnpj", "CNPJ"), textoFilial("Inscricao", "Inscricao"),
        textoFilial("TipoDeEndereco", "Endereço"), textoFilial("Endereco", "Endereço"), textoFilial("Numero", "Nº "), textoFilial("Bairro", "Bairro"),
        textoFilial("Cidade", "Cidade"), lista("Uf", "UF", {}), textoFilial("Cep", "Cep"), textoFilial("Fone", "Telefone"), textoFilial("Fax", "Fax"),
        textoFilial("Site", "Site"), textoFilial("EMail", "E-Mail"),
        lista("NotaFiscalServico", "NF Serviço", simNao()), textoFilial("NotaFiscalFormulario", "Serie NF"),
        lista("QuantidadeDeRE", "RE Abertas", QStringLiteral("1 2 3 4 5 6 7 8 9 10").split(u' ')),
        lista("LiberaDoctoVeiculoVencido", "Libera Documento Veículo Vencido", simNao()),
        lista("LiberaVeiculoInativo", "Libera Veículo Inativo", simNao()),
        lista("LiberaCnhVencida", "Libera Motorista CNH Vencida", simNao()),
        textoFilial("Observacao1", "Observação"), lista("PagtoAgrupadoRE", "Pagto Agrupado na Entrega", simNao()),
        lista("ForcarCheckList", "Forçar o cadastro de Check List", simNao()),
        lista("RoteirizarPeloGeomapas", "Geomapas", naoSim()),
        textoFilial("PercentualParceria", "% do Frete"), textoFilial("ValorMinimoParceria", "(R$) Frete Minimo"),
        textoFilial("NfKgsAcima", "(Kgs) NF Acima de"), textoFilial("ValorPorKilo", "(R$) Valor por Kilo"),
        lista("BaixaColetaAutomatico", "Baixa Coleta Automárico", simNao()),
        lista("OptanteSimplesNacional", "Optante Simples Nacional", simNao()),
        lista("UsaPlanoDeContas", "Filial Utiliza Plano de Contas", simNao()),
        textoFilial("MensagemFatura1", "MSG Fatura"), textoFilial("MensagemFatura2", "MSG Fatura"), textoFilial("MensagemFatura3", "MSG Fatura"),
        lista("RegimePagtoAutonomo", "Regime Pagto Autonomo", {QStringLiteral("Automatico"), QStringLiteral("Manual")}),
        textoFilial("AIDF", "AIDF Filial"), textoFilial("SerieFortes", "Serie"), estabelecimento,
        textoFilial("LimiteEmbarqueSeguro", "Limite Segurado por Viagem"), textoFilial("PastaDeAverbacao", "Averbação"),
        lista("RedespachoAutomatico", "Redespacho Automático", simNao()),
    };
    return c;
}

} // namespace

// The connection is resolved twice because the base class is initialized before m_comercial: the
// configuration passed to RegisterScreen cannot read a member that has no value yet.
TForm_FilialCadastro::TForm_FilialCadastro(remote::ConnectionBroker *comercial, remote::ConnectionBroker *licenca, QWidget *parent)
    : RegisterScreen(configuracaoFilialCadastro(conexao(comercial, Servidor::Comercial)), parent), m_comercial(conexao(comercial, Servidor::Comercial))
{
    ClientDataSet_FilialCadastro = dataSet();
    // Both lookup sets have the screen as parent and are deleted with it. They are only described
    // here; open() comes at the end of the constructor, once server, provider and command are set.
    ClientDataSet_Empresa = new ClientDataSet(this);
    ClientDataSet_Empresa->setObjectName(QStringLiteral("ClientDataSet_Empresa"));
    ClientDataSet_Empresa->setRemoteServer(m_comercial);
    ClientDataSet_Empresa->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_Empresa->setCommandText(QStringLiteral("Select Empresa, NomeFantasia from Empresa"));
    ClientDataSet_Uf = new ClientDataSet(this);
    ClientDataSet_Uf->setObjectName(QStringLiteral("ClientDataSet_Uf"));
    // The states come through the license broker, not the commercial one that serves the other
    // data sets here.
    ClientDataSet_Uf->setRemoteServer(conexao(licenca, Servidor::Licenca));
    ClientDataSet_Uf->setProviderName(QStringLiteral("DataSetProvider_Uf"));

    if (auto *e = qobject_cast<cv::ui::DBEdit *>(control(QStringLiteral("EstabelecimentoFortes"))))
        e->setEditMask(QStringLiteral("9999;0;_"));
    // The city check hangs on leaving this list because it needs both values, and Cidade comes
    // just before Uf in the field order. Checking at Cidade would compare the new city with a
    // state not chosen yet.
    if (auto *uf = control(QStringLiteral("Uf"))) {
        uf->setObjectName(QStringLiteral("DBComboBox_Uf"));
        ui::onFieldExit(uf, [this] { ComboBox_UfExit(); });
    }
    // Folder button beside the field.
    if (auto *pasta = control(QStringLiteral("PastaDeAverbacao"))) {
        auto *form = qobject_cast<QFormLayout *>(editPage()->layout());
        auto *b = new QToolButton(editPage());
        b->setObjectName(QStringLiteral("BitBtn_Pasta"));
        b->setText(QStringLiteral("..."));
        connect(b, &QToolButton::clicked, this, &TForm_FilialCadastro::BitBtn_PastaClick);
        if (form) {
            int row = -1;
            QFormLayout::ItemRole role;
            // The position has to be read before removeWidget, since afterwards the layout no
            // longer knows the widget. Removing it empties the cell but keeps the row and its
            // label, so the box holding field and button goes back to the same row, beside the
            // same label.
            form->getWidgetPosition(pasta, &row, &role);
            auto *box = new QWidget(editPage());
            auto *h = new QHBoxLayout(box);
            h->setContentsMargins(0, 0, 0, 0);
            form->removeWidget(pasta);
            pasta->setParent(box);
            h->addWidget(pasta);
            h->addWidget(b);
            form->setWidget(row, QFormLayout::FieldRole, box);
        }
    }

    // Defaults for a new branch, written to the data set so that the bound controls show them.
    // NotaFiscalServico matters most: its list is closed while inserting, so the user cannot
    // change the NAO given here until the row exists. QuantidadeDePacotes has no control on this
    // screen, so a new row gets its value from this line alone.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        ClientDataSet *ds = dataSet();
        ds->fieldByName(QStringLiteral("NotaFiscalServico"))->setValue(QStringLiteral("NAO"));
        ds->fieldByName(QStringLiteral("QuantidadeDePacotes"))->setValue(-1);
        ds->fieldByName(QStringLiteral("RoteirizarPeloGeomapas"))->setValue(QStringLiteral("NAO"));
        ds->fieldByName(QStringLiteral("ForcarCheckList"))->setValue(QStringLiteral("NAO"));
        ds->fieldByName(QStringLiteral("PagtoAgrupadoRE"))->setValue(QStringLiteral("NAO"));
        ds->fieldByName(QStringLiteral("Bairro"))->setValue(QStringLiteral("CENTRO"));
        ds->fieldByName(QStringLiteral("QuantidadeDeRE"))->setValue(10);
    });
    // Three tests come before any write: the change must name a field, the row must be in edit or
    // insert, and the field must be NotaFiscalServico. Without the second, a change reported while
    // browsing would modify a row nobody is editing. The third also stops recursion: the write
    // below is to NotaFiscalFormulario, so a change reported for it ends here.
    connect(dataSet(), &ClientDataSet::recordChanged, this, [this](cv::data::Field *f) {
        if (!f || !dataSet()->isEditing() || f->fieldName().compare(QLatin1String("NotaFiscalServico"), Qt::CaseInsensitive) != 0)
            return;
        cv::data::Field *serie = dataSet()->fieldByName(QStringLiteral("NotaFiscalFormulario"));
        const QString novo = SerieNotaServico(f->asString());
        // Writing only on a difference leaves a series that is already right untouched. An empty
        // result is stored as null, not as an empty text.
        if (serie->asString() != novo)
            serie->setValue(novo.isEmpty() ? QVariant() : QVariant(novo));
    });
    // The list of "NF Serviço" is open only on rows that already exist; "Serie NF" follows it and
    // the chart-of-accounts flag is kept elsewhere. The controls take their state from the row
    // at every refresh, so this runs after them, on each.
    aposCadaAtualizacao(this, [this] {
        // The state is read at each refresh, not once, because the same controls serve new and
        // existing rows. The two fields below are opposites: Filial can be typed only while
        // inserting, so the number of an existing branch cannot be changed from this control.
        const bool inserindo = dataSet()->state() == cv::data::DataSetState::Insert;
        if (auto *w = control(QStringLiteral("NotaFiscalServico")))
            w->setEnabled(!inserindo);
        if (auto *w = control(QStringLiteral("Filial")))
            w->setEnabled(inserindo);
    });
    // Closed to the user, not to the code: the series still changes through the data set when
    // NotaFiscalServico does.
    controlesFechados(this, {QStringLiteral("NotaFiscalFormulario"), QStringLiteral("UsaPlanoDeContas")});
    // The branch's codes in the outside systems the integrations write for, kept on a page of their own.
    {
        // Created without a parent; addTab at the end of the block hands it to the page control.
        // The fields on this page are bound to the same data set as the main page, so they belong
        // to the same row and are saved with it.
        auto *p = new QWidget;
        p->setObjectName(QStringLiteral("TabSheet_Integracoes"));
        FormularioDeCampos f(p, dataSet(), 2, nullptr);
        auto *codigo = f.texto(QStringLiteral("CodigoEmpresaFolhamatic"), QString::fromUtf8("Código da Empresa (CucaWin / Folhamatic)"));
        codigo->setMaxLength(4);
        f.quebra();
        f.texto(QStringLiteral("PIS"), QStringLiteral("% PIS"));
        f.texto(QStringLiteral("COFINS"), QStringLiteral("% COFINS"));
        // the accountant the SPED-structured files name
        auto *contabilista = new QGroupBox(QStringLiteral("Contabilista"), p);
        contabilista->setObjectName(QStringLiteral("GroupBox_Contabilista"));
        FormularioDeCampos fc(contabilista, dataSet(), 2, nullptr);
        fc.texto(QStringLiteral("NomeDoContabilista"), QStringLiteral("Nome"));
        fc.texto(QStringLiteral("CPFNomeDoContabilista"), QStringLiteral("CPF"));
        fc.texto(QStringLiteral("CRCNomeDoContabilista"), QStringLiteral("CRC"));
        fc.texto(QStringLiteral("CnpjContabilista"), QStringLiteral("CNPJ"));
        fc.texto(QStringLiteral("TipoDeEnderecoContabilista"), QString::fromUtf8("Endereço"));
        // No label of its own: the "Endereço" of the address type just before it serves for both.
        fc.texto(QStringLiteral("EnderecoContabilista"), QString());
        fc.texto(QStringLiteral("NumeroContabilista"), QString::fromUtf8("Nº "));
        fc.texto(QStringLiteral("ComplementoContabilista"), QStringLiteral("Complemento"));
        fc.texto(QStringLiteral("BairroContabilista"), QStringLiteral("Bairro"));
        fc.texto(QStringLiteral("CidadeContabilista"), QStringLiteral("Cidade"));
        fc.texto(QStringLiteral("UfContabilista"), QStringLiteral("UF"));
        fc.texto(QStringLiteral("CepContabilista"), QStringLiteral("Cep"));
        fc.texto(QStringLiteral("TelefoneContabilista"), QStringLiteral("Telefone"));
        fc.texto(QStringLiteral("FaxContabilista"), QStringLiteral("Fax"));
        f.quebra();
        f.poe(QString(), contabilista, 2);
        // the policy the CITNET file of the insurer Itaú Seguros carries on each line
        auto *itau = new QGroupBox(QString::fromUtf8("Seguradora Itaú Seguros (CITNET)"), p);
        itau->setObjectName(QStringLiteral("GroupBox_Itau"));
        FormularioDeCampos fi(itau, dataSet(), 2, nullptr);
        const std::pair<const char *, const char *> apolice[] = {{"CiaSeguradoraItau", "Cia Seguradora"}, {"RamoDaApoliceItau", "Ramo"},
                                                                 {"NumeroDaApoliceItau", "Nº da Apólice"}, {"SubGrupoDaApolice", "Sub-Grupo"}};
        // Field names are plain ASCII, but the labels are not ("Nº da Apólice"), hence the UTF-8
        // conversion for the label only.
        for (const auto &[campo, rotulo] : apolice)
            fi.texto(QLatin1String(campo), QString::fromUtf8(rotulo));
        f.quebra();
        f.poe(QString(), itau, 2);
        // rowCount() is one past the last used row. With rows 0 to 4 it gives 5, so the stretch
        // falls on an empty row below the fields and takes up the spare height, keeping them
        // together at the top.
        f.grade()->setRowStretch(f.grade()->rowCount(), 1);
        pageControl()->addTab(p, QString::fromUtf8("Integrações"));
    }

    // Slots run in the order they were connected, so the focus moves to the company after the
    // defaults above are in place.
    connect(this, &RegisterScreen::afterNew, this, [this] {
        if (auto *w = control(QStringLiteral("Empresa")))
            w->setFocus();
    });

    ClientDataSet_Empresa->open();
    ClientDataSet_Uf->open();
    if (auto *uf = qobject_cast<cv::ui::DBComboBox *>(control(QStringLiteral("Uf")))) {
        QStringList ufs;
        // The set must be open before this walk, which leaves it past its last row. The items keep
        // the order in which the provider returns them.
        for (ClientDataSet_Uf->first(); !ClientDataSet_Uf->eof(); ClientDataSet_Uf->next())
            ufs << ClientDataSet_Uf->fieldByName(QStringLiteral("Uf"))->asString();
        uf->addItems(ufs);
    }
    // Both functions must be set before the screen is used: the exit and click handlers call them
    // without a test, and calling an empty std::function throws. A test can assign its own after
    // construction.
    consultaCidade = [](const QString &cidade, const QString &uf) { return shell::ConsultaCidade2(cidade, uf); };
    escolhePasta = [this](const QString &inicio) {
        return QFileDialog::getExistingDirectory(this, QString(), os::dialogStartPath(inicio), QFileDialog::ShowDirsOnly);
    };
}

// Looks for the exact city and state pair and ends silently if it exists. Otherwise it asks, opens
// the list of similar cities and copies the chosen one into the row. Each way out before the last
// two lines (not editing, "no", nothing chosen, code not found) leaves what was typed as it was,
// so an unknown city does not block the user.
void TForm_FilialCadastro::ComboBox_UfExit()
{
    ClientDataSet *ds = dataSet();
    if (!ds->isEditing())
        return;
    const QString cidade = ds->fieldByName(QStringLiteral("Cidade"))->asString();
    const QString uf = ds->fieldByName(QStringLiteral("Uf"))->asString();
    const data::DataPacket achada = consulta(m_comercial, QStringLiteral("Select Cidade,Uf from Cidade where Cidade=:Cidade and Uf=:Uf"),
                                             {data::Param{QStringLiteral("Cidade"), cidade}, data::Param{QStringLiteral("Uf"), uf}});
    if (!achada.rows.isEmpty())
        return;
    if (!cv::ui::askYesNo(QStringLiteral("Não foi possível localizar esta Cidade no sistema, Deseja Visualizar Cidades com nome parecido?")))
        return;
    // The name is trimmed before the wildcard is added: "SANTOS " becomes "SANTOS%", while an
    // inner blank would demand a space after the name.
    const QString codigo = consultaCidade(cidade.trimmed() + u'%', uf);
    if (codigo.isEmpty())
        return;
    // The dialog returns just the code, so the names are read back from CIDADE. City and state are
    // then both replaced, in the order of the Select, so that the pair in the row is one the table
    // has.
    const data::DataPacket escolhida = consulta(m_comercial, QStringLiteral("Select Cidade,Uf from Cidade where CodigoDaCidade=:CodigoDaCidade"),
                                                {data::Param{QStringLiteral("CodigoDaCidade"), codigo}});
    if (escolhida.rows.isEmpty())
        return;
    ds->fieldByName(QStringLiteral("Cidade"))->setValue(escolhida.rows.first().value(0));
    ds->fieldByName(QStringLiteral("Uf"))->setValue(escolhida.rows.first().value(1));
}

void TForm_FilialCadastro::BitBtn_PastaClick()
{
    ClientDataSet *ds = dataSet();
    // The field is read only when the set is open. A blank or missing folder starts the dialog at
    // the install folder.
    QString inicio = ds->active() ? ds->fieldByName(QStringLiteral("PastaDeAverbacao"))->asString().trimmed() : QString();
    if (inicio.isEmpty())
        inicio = cv::os::installFolder();
    const QString pasta = escolhePasta(inicio);
    // Cancelling returns an empty path. Leaving before edit() keeps a cancelled dialog from
    // putting the row into edit state.
    if (pasta.isEmpty())
        return;
    if (!ds->isEditing())
        ds->edit();
    // Goes into the row being edited only; nothing here posts it.
    ds->fieldByName(QStringLiteral("PastaDeAverbacao"))->setValue(pasta.trimmed());
}

} // namespace cv::registers
