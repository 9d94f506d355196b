/*
 * Extends the base delivery-list screen with entry by campaign and shop, a second plate, a driver
 * change, cancelling on the server and the hand-over to the freight contract screen. Leaving the
 * plate field checks the vehicle, copies its driver and owner into the list, stores the list and
 * only then opens item entry. m_completo decides whether the screen may change lists or just
 * consult and print them, and most actions also turn back while pendente() is true. The situation
 * of the loaded list then decides what remains open, and AtualizaEstado() turns all of this into
 * enabled, read-only and visible controls.
 */
#include "delivery/lists/RelacaoDeEntregaNovoVRK.h"

#include "contracts/ContratoDeFreteVRK.h"
#include "delivery/Instalacao.h"
#include "delivery/lists/ConsultaSoMotorista.h"
#include "delivery/lists/Consultas.h"
#include "delivery/lists/ConsultasDaInclusao.h"
#include "delivery/lists/InclusaoRemota.h"
#include "delivery/lists/VeiculoInativo.h"
#include "delivery/printouts/ImprimeRelacaoDeEntrega.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetModel.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/FieldExit.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ModalRunner.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "registers/RegrasFrota.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace cv::delivery {

using data::ClientDataSet;

namespace {

// Accented text has to pass through here: read as Latin-1, each byte of a two-byte UTF-8 letter
// would become a character of its own.
QString u8V(const char *t) { return QString::fromUtf8(t); }

// Gives an empty string for a closed dataset, an empty one or a missing field, so callers can
// compare or test the result without checking the dataset first. An empty result therefore does
// not tell these cases apart from a blank field.
QString campoV(const ClientDataSet *ds, const char *nome)
{
    if (!ds->active() || ds->isEmpty())
        return {};
    const data::Field *f = ds->findField(QLatin1String(nome));
    return f ? f->asString().trimmed() : QString();
}

// Returns the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <class W> W *nomeadoV(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The contract screen of the main window, brought to the front or created there.
contracts::TForm_ContratoDeFreteVRK *contratoNaJanela(QWidget *tela)
{
    // Climbs through the parents to the first MDI subwindow. If there is none, area stays null,
    // and the contract screen is created on its own and shown here.
    QMdiArea *area = nullptr;
    for (QWidget *w = tela; w && !area; w = w->parentWidget())
        if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
            area = sub->mdiArea();
    const QString classe = QStringLiteral("TForm_ContratoDeFreteVRK");
    QWidget *aberta = area ? ui::findOpenScreen(area, classe) : nullptr;
    if (!aberta) {
        aberta = area ? ui::openScreen(area, classe) : ui::createScreen(classe);
        if (aberta && !area)
            aberta->show();
    } else {
        ui::bringToFront(aberta);
    }
    // Null when no screen could be made or when it is of another class, so the caller has to test
    // the result.
    return qobject_cast<contracts::TForm_ContratoDeFreteVRK *>(aberta);
}

} // namespace

TForm_RelacaoDeEntregaNovoVRK::TForm_RelacaoDeEntregaNovoVRK(remote::ConnectionBroker *operacional,
                                                             remote::ConnectionBroker *licenca, QWidget *parent)
    : TForm_RelacaoDeEntregaNovo(operacional, licenca, parent)
{
    setObjectName(QStringLiteral("Form_RelacaoDeEntregaNovoVRK"));
    const shell::TConfig &c = shell::Config();
    // Both flags are read once, for the life of the screen. m_impressaAberta lets a printed list
    // go on taking items; m_lojaNaTela opens the entry in "Loja" mode, shows the two code-type
    // buttons and decides what PlacaExit() does when no payment table is found.
    m_impressaAberta = instalacao::impressaAbertaNaTelaDoCliente(c);
    m_lojaNaTela = instalacao::lojaNaRelacao(c.NomeFantasia);
    // The steps that open other screens are held as callables and can be replaced. Imprimir() and
    // ContratoDeFrete() cope with an empty one, but AlterarMotoristaClick() calls
    // pesquisaMotorista unconditionally, so that one has to stay set.
    pesquisaMotorista = [this](QString &nome, QString &cnpjCpf) { PesquisaSoMotorista(nome, cnpjCpf, m_operacional); };
    telaDoContrato = [this] { return contratoNaJanela(this); };
    imprimeComPrevia = [](const QString &filial, const QString &serie, const QString &numero, bool visualizar, const QString &layout,
                          bool frete) {
        // Starts as not printed, so a return that leaves the result untouched counts as a failure.
        // A preview counts as success just like a real print.
        ResultadoDaImpressaoRE r = ResultadoDaImpressaoRE::NaoImpressa;
        ImprimeRelacaoDeEntrega(filial, serie, numero, visualizar, layout, frete, &r);
        return r == ResultadoDaImpressaoRE::Impressa || r == ResultadoDaImpressaoRE::Visualizada;
    };
    ClientDataSet_VeiculoHistorico =
        registers::novoDataSet(this, "ClientDataSet_VeiculoHistorico", m_operacional, QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_CtrcAutomatico =
        registers::novoDataSet(this, "ClientDataSet_CtrcAutomatico", m_operacional, QStringLiteral("DataSetProvider_Geral"));

    // the toolbar: "Deletar RE" in place of the base screen's cancelling, and the contract
    auto *barra = qobject_cast<QHBoxLayout *>(layout()->itemAt(0)->layout());
    BitBtn_CancelarRE->hide();
    const auto botao = [&](const char *nome, const char *texto) {
        auto *b = nomeadoV(new QToolButton(this), nome);
        b->setText(u8V(texto));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setFocusPolicy(Qt::NoFocus);
        // Each new button goes directly after the hidden cancel button and pushes the earlier ones
        // to the right. "Deletar RE", made second, therefore stands to the left of "Contrato de
        // Frete".
        barra->insertWidget(barra->indexOf(BitBtn_CancelarRE) + 1, b);
        return b;
    };
    BitBtn_ContratoDeFrete = botao("BitBtn_ContratoDeFrete", "Contrato de Frete");
    BitBtn_DeletarRE = botao("BitBtn_DeletarRE", "Deletar RE");
    BitBtn_DeletarRE->setToolTip(u8V("Cancelar esta Relação de Entrega (F8)"));
    connect(BitBtn_DeletarRE, &QToolButton::clicked, this, [this] { CancelarRE(); });
    connect(BitBtn_ContratoDeFrete, &QToolButton::clicked, this, &TForm_RelacaoDeEntregaNovoVRK::ContratoDeFrete);

    // Both have to run before the opening values further down, which write to Edit_FilialCampanha,
    // and before AtualizaEstado(), which sets the controls they create.
    montaCampos();
    montaLoja();

    // the bills tab holds the campaigns' protocols too
    PageControl_Itens->setTabText(AbaNotasFiscais, QStringLiteral("Protocolos e Conhecimentos"));
    if (auto *m = qobject_cast<data::DataSetModel *>(DBGrid_Conhecimento->model()))
        m->setColumns({{QStringLiteral("FilialOrigem"), QStringLiteral("Filial"), 45, {}},
                       {QStringLiteral("SerieDoConhecimento"), QStringLiteral("Serie"), 60, {}},
                       {QStringLiteral("Conhecimento"), QStringLiteral("CT-e"), 100, {}},
                       {QStringLiteral("Volumes"), QStringLiteral("Volumes"), 70, {}},
                       {QStringLiteral("Peso"), QStringLiteral("Peso"), 90, QStringLiteral("0.000")},
                       {QStringLiteral("ValorDaNota"), QStringLiteral("Valor da Nota"), 110, QStringLiteral("0.00")}});
    // The label is found by its visible caption, the last match winning. If the base screen words
    // it differently, the pointer stays null.
    Label_QtdeProtocolos = nullptr;
    for (QLabel *l : PageControl_Itens->widget(AbaNotasFiscais)->findChildren<QLabel *>())
        if (l->text() == QLatin1String("Qtde")) {
            Label_QtdeProtocolos = l;
            l->setText(QStringLiteral("Qtde Protocolo(s)"));
        }

    // opening: the adding panels at the session's branch, the bill panel on series "UNI"
    ComboBox_LancarPor->clear();
    // Filled before the mode is chosen below, because setCurrentText() on a combo that is not
    // editable ignores a text missing from its items.
    ComboBox_LancarPor->addItems({QStringLiteral("Loja"), QStringLiteral("Conhecimento"), QStringLiteral("Nota Fiscal")});
    Edit_FilialCampanha->setText(c.Filial);
    Edit_FilialOrigem->setText(c.Filial);
    Edit_SerieConhecimento->setText(QStringLiteral("UNI"));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    MaskEdit_Inicio->setValue(hoje);
    MaskEdit_Fim->setValue(hoje);
    ComboBox_LancarPor->setCurrentText(m_lojaNaTela ? QStringLiteral("Loja") : QStringLiteral("Conhecimento"));
    Edit_FilialColeta->setText(c.Filial.trimmed());
    AtualizaEstado();
}

// Adds one row to the maintenance page with the second plate, the two staff names and the driver
// button. The row is filled first and then inserted at index 1, as the second item of the page's
// layout, which takes ownership of it.
void TForm_RelacaoDeEntregaNovoVRK::montaCampos()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    auto *pagina = PageControl_RE->widget(AbaManutencao);
    auto *raiz = qobject_cast<QVBoxLayout *>(pagina->layout());
    auto *linha = new QHBoxLayout;
    const auto edit = [&](const char *nome, const char *campo, const char *rotulo, int largura) {
        auto *e = nomeadoV(new ui::DBEdit(pagina), nome);
        e->setDataField(re, QLatin1String(campo));
        linha->addWidget(new QLabel(u8V(rotulo), pagina));
        // The number is a stretch factor, not a size: with 0 the plate keeps to its own width, at
        // most 110 pixels, while the two names with 1 share the remaining space equally.
        linha->addWidget(e, largura);
        return e;
    };
    DBEdit_SegundaPlaca = edit("DBEdit_SegundaPlaca", "SegundaPlaca", "2ª Placa", 0);
    DBEdit_SegundaPlaca->setEditMask(QLatin1String(registers::MascaraDePlaca));
    DBEdit_SegundaPlaca->setUpperCase(true);
    DBEdit_SegundaPlaca->setMaximumWidth(110);
    DBEdit_Conferente = edit("DBEdit_Conferente", "Conferente", "Conferente", 1);
    DBEdit_Ajudante = edit("DBEdit_Ajudante", "Ajudante", "Ajudante", 1);
    BitBtn_AlterarMotorista = nomeadoV(new QPushButton(QStringLiteral("Alterar Motorista"), pagina), "BitBtn_AlterarMotorista");
    BitBtn_AlterarMotorista->setFocusPolicy(Qt::NoFocus);
    linha->addWidget(BitBtn_AlterarMotorista);
    raiz->insertLayout(1, linha);
    connect(BitBtn_AlterarMotorista, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaNovoVRK::AlterarMotoristaClick);
    // the checks always use the main plate; leaving the second runs them too
    ui::onFieldExit(DBEdit_SegundaPlaca, [this] {
        // The typed text has to reach the dataset first, because PlacaExit() may store the list
        // straight away and would otherwise store it without the new second plate.
        DBEdit_SegundaPlaca->commit();
        PlacaExit();
    });
}

// Builds the panel for entry by branch, campaign and shop and places it right after the mode
// combo. Leaving a field drives the entry: branch leads to campaign, campaign to shop, and leaving
// the shop adds its line to the list.
void TForm_RelacaoDeEntregaNovoVRK::montaLoja()
{
    Panel_Loja = nomeadoV(new QWidget(Panel_LancarPor), "Panel_Loja");
    auto *l = new QHBoxLayout(Panel_Loja);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(QStringLiteral("Filial/Camp/Loja"), Panel_Loja));
    Edit_FilialCampanha = nomeadoV(new QLineEdit(Panel_Loja), "Edit_FilialCampanha");
    Edit_FilialCampanha->setMaxLength(2);
    Edit_FilialCampanha->setMaximumWidth(40);
    Edit_Campanha = nomeadoV(new QLineEdit(Panel_Loja), "Edit_Campanha");
    // Ten characters here and in the shop field, the same length that CampanhaExit() and
    // LojaExit() hand to numeroComZeros().
    Edit_Campanha->setMaxLength(10);
    Edit_Campanha->setMaximumWidth(110);
    Edit_Loja = nomeadoV(new QLineEdit(Panel_Loja), "Edit_Loja");
    Edit_Loja->setMaxLength(10);
    Edit_Loja->setMaximumWidth(110);
    RadioButton_Numeros = nomeadoV(new QRadioButton(QStringLiteral("0..9"), Panel_Loja), "RadioButton_Numeros");
    RadioButton_AlfaNumerico = nomeadoV(new QRadioButton(QStringLiteral("A..Z e 0..9"), Panel_Loja), "RadioButton_AlfaNumerico");
    // The starting choice matters: where m_lojaNaTela is false both buttons are hidden, so the
    // operator cannot change it and shop codes are treated as numbers.
    RadioButton_Numeros->setChecked(true);
    BitBtn_PesquisarLoja = nomeadoV(new QPushButton(QStringLiteral("Pesquisar"), Panel_Loja), "BitBtn_PesquisarLoja");
    BitBtn_PesquisarLoja->setFocusPolicy(Qt::NoFocus);
    // The casts give the list a single element type; without them the loop could not deduce one
    // from the different widget classes.
    for (QWidget *w : {static_cast<QWidget *>(Edit_FilialCampanha), static_cast<QWidget *>(Edit_Campanha),
                       static_cast<QWidget *>(Edit_Loja), static_cast<QWidget *>(RadioButton_Numeros),
                       static_cast<QWidget *>(RadioButton_AlfaNumerico), static_cast<QWidget *>(BitBtn_PesquisarLoja)})
        l->addWidget(w);
    auto *ll = qobject_cast<QHBoxLayout *>(Panel_LancarPor->layout());
    ll->insertWidget(ll->indexOf(ComboBox_LancarPor) + 1, Panel_Loja);
    Edit_Loja->installEventFilter(this);
    // a click on the toolbar leaves no field
    QList<QWidget *> barra;
    // Collects the tool buttons that exist at this moment, so the constructor has to add its own
    // before calling this method. One created later would not be in the list.
    for (QToolButton *b : findChildren<QToolButton *>())
        barra.append(b);
    ui::onFieldExit(Edit_FilialCampanha, [this] { Edit_Campanha->setFocus(); }, barra);
    ui::onFieldExit(Edit_Campanha, [this] { CampanhaExit(); }, barra);
    // The search button is exempted as well, since its click runs LojaExit() itself and the same
    // shop would otherwise be handled twice.
    ui::onFieldExit(Edit_Loja, [this] { LojaExit(); }, barra + QList<QWidget *>{BitBtn_PesquisarLoja});
    connect(BitBtn_PesquisarLoja, &QPushButton::clicked, this, &TForm_RelacaoDeEntregaNovoVRK::LojaExit);
}

// Empties the shop field each time it gains focus, whatever the cause, so the next code is typed
// into a blank field. The event is still passed on, as the field needs it to take the focus.
bool TForm_RelacaoDeEntregaNovoVRK::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit_Loja && event->type() == QEvent::FocusIn)
        Edit_Loja->clear();
    return TForm_RelacaoDeEntregaNovo::eventFilter(watched, event);
}

// Switches the screen between full use and consultation, and may be called repeatedly: MostraAba()
// and CancelarRE() run it again after loading a list, so that the loaded fields get the right
// lock.
void TForm_RelacaoDeEntregaNovoVRK::AbreRelacaoDeEntregaNovo(bool Completo)
{
    m_completo = Completo;
    for (QToolButton *b : {BitBtn_Novo, BitBtn_Confirmar, BitBtn_ContratoDeFrete, BitBtn_DeletarRE, BitBtn_Cancelar})
        b->setVisible(Completo);
    // the list and its items take no typing: only consulted and printed; what the base screen
    // never lets type stays so
    for (ClientDataSet *d : {ClientDataSet_RelacaoDeEntrega, ClientDataSet_REObs, ClientDataSet_RECNova, ClientDataSet_RECLNova})
        for (int i = 0; i < d->fieldCount(); ++i) {
            data::Field *f = d->field(i);
            if (f->dataType() == data::FieldType::Nested)
                continue;
            // The original flag is kept only the first time a field is seen, since later its flag
            // may be one set here. A field that starts writable is saved as false: consultation
            // makes it read-only, and full use gives !true || false, writable again. Saving it
            // anew after a consultation would lock it for good. A field that starts read-only
            // stays so in both modes.
            if (!m_camposLidos.contains(f))
                m_camposLidos.insert(f, f->readOnly());
            f->setReadOnly(!Completo || m_camposLidos.value(f));
        }
    AtualizaEstado();
}

AmbienteDaInclusao TForm_RelacaoDeEntregaNovoVRK::ambienteDaInclusao() const
{
    // Keeps the base screen's answers and changes only the flag that tells the inclusion rules
    // which screen is asking.
    AmbienteDaInclusao a = TForm_RelacaoDeEntregaNovo::ambienteDaInclusao();
    a.telaDoCliente = true;
    return a;
}

// Lets the base screen start the new list, then adds the opening payment table and puts the cursor
// on the first field to type. From there, leaving the plate field carries the entry forward.
void TForm_RelacaoDeEntregaNovoVRK::Novo()
{
    if (!m_completo || pendente())
        return;
    TForm_RelacaoDeEntregaNovo::Novo();
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    // The base call may end without starting an insert; then there is no record to fill in.
    if (!re->isEditing())
        return;
    // the branch's generic table: the server makes it when the list is stored
    re->fieldByName(QStringLiteral("CodigoTabelaPagto"))->setValue(QStringLiteral("001"));
    AtualizaEstado();
    if (instalacao::emissaoEditavelNaRelacao(shell::Config().NomeFantasia))
        DBDateEdit_Emissao->setFocus();
    else
        DBEdit_Placa->setFocus();
}

// Loads the list of the current consultation row, whichever tab is named. Imprimir() and
// ContratoDeFrete() also call it directly to get that row loaded. It does nothing while pendente()
// is true, so a reload cannot replace a list that is still being worked on.
void TForm_RelacaoDeEntregaNovoVRK::MostraAba(int)
{
    ClientDataSet *c = ClientDataSet_RelacaoDeEntregaConsulta;
    // read again whenever the tabs change, so what another screen stored shows
    if (!c->active() || c->isEmpty() || pendente())
        return;
    CarregaRE(campoV(c, "Serie"), campoV(c, "RelacaoDeEntrega"));
    AbreRelacaoDeEntregaNovo(m_completo);
}

// Runs when either plate field is left, but always judges the main plate. A refused vehicle ends
// the method, in two cases also cancelling the edit; an accepted one fills in driver, owner and
// payment table, stores the list and moves on to the items.
void TForm_RelacaoDeEntregaNovoVRK::PlacaExit()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    if (!m_completo || !emEdicao())
        return;
    const QString placa = campoV(re, "Placa");
    if (placa.isEmpty() || recusaPeloLimite(placa))
        return;
    ClientDataSet *v = ClientDataSet_Veiculo;
    // Besides giving the reason for a refusal, this fills ClientDataSet_Veiculo, from which the
    // values below are read.
    const RecusaDoVeiculo recusa = consultaVeiculo(placa);
    if (veiculoProcurado(recusa))
        return;
    // Written before the two refusals below are handled, so the screen already shows the vehicle
    // and driver concerned when the message or dialog appears.
    re->fieldByName(QStringLiteral("Descricao"))->setValue(campoV(v, "Descricao"));
    re->fieldByName(QStringLiteral("NomeDoMotorista"))->setValue(campoV(v, "NomeMotorista"));
    if (recusa == RecusaDoVeiculo::SemMotorista) {
        ui::showMessage(mensagem(recusa));
        Cancelar();
        return;
    }
    if (recusa == RecusaDoVeiculo::Inativo) {
        abrePeloGeral(ClientDataSet_VeiculoHistorico, consulta::HistoricoDoVeiculo, {{"Placa", placa}});
        {
            // The inner block destroys the dialog before the tab changes and the edit is
            // cancelled.
            TForm_VeiculoInativo dlg(ClientDataSet_VeiculoHistorico, this);
            dlg.Panel_Motorista->setText(u8V("Veículo Inativo ") + placa + QStringLiteral(" - ") + campoV(v, "NomeMotorista"));
            ui::runModal(dlg);
        }
        PageControl_RE->setCurrentIndex(AbaConsulta);
        Cancelar();
        return;
    }
    re->fieldByName(QStringLiteral("Motorista"))->setValue(campoV(v, "Motorista"));
    re->fieldByName(QStringLiteral("Proprietario"))->setValue(campoV(v, "Proprietario"));
    re->fieldByName(QStringLiteral("TitularRPA"))->setValue(titularRPA(campoV(v, "TitularRPA"), campoV(v, "Motorista"), campoV(v, "Proprietario")));
    // This call has to come before the dataset is opened: it carries the branch and the vehicle
    // type, while the dataset below opens with neither parameters nor a command text.
    m_operacional->appServer().call(QStringLiteral("ConsultaTabPagtoAut"), {shell::Config().Filial, campoV(v, "Tipo")});
    ClientDataSet *t = ClientDataSet_TabelaPagtoAutonomo;
    t->close();
    t->setProviderName(QStringLiteral("DataSetProvider_ConsultaTabPagAut"));
    t->params().clear();
    t->setCommandText(QString());
    t->open();
    // The first table found wins. With none, a screen with m_lojaNaTela blanks the code, and any
    // other keeps what was there, for instance the "001" that Novo() put in.
    if (!t->isEmpty()) {
        t->first();
        re->fieldByName(QStringLiteral("CodigoTabelaPagto"))->setValue(campoV(t, "Codigo"));
    } else if (m_lojaNaTela) {
        re->fieldByName(QStringLiteral("CodigoTabelaPagto"))->setValue(QString());
    }
    preencheTabelas();
    // stored at once: the items then go on a list that has its number
    if (!Confirmar())
        return;
    // An operator working on the collections tab stays there; from any other tab the entry goes to
    // the bills.
    if (PageControl_Itens->currentIndex() != AbaColeta)
        PageControl_Itens->setCurrentIndex(AbaNotasFiscais);
    FocaLancamento();
    // Comes last because the bills are added to the list that Confirmar() has just stored.
    if (shell::Config().RegimePagtoAutonomo.trimmed() == QLatin1String("Automatico"))
        InclusaoAutomatica();
}

// Adds every waiting, printed bill of the list's vehicle that the inclusion rules accept, one at a
// time. With no such bill it just puts the cursor on the bill number for typing.
void TForm_RelacaoDeEntregaNovoVRK::InclusaoAutomatica()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    abrePeloGeral(ClientDataSet_CtrcAutomatico, consulta::ConhecimentosAutomaticos,
                  {{"PlacaDoVeiculo", campoV(re, "Placa")}, {"Situacao", QStringLiteral("AGUARDANDO ENTREGA")},
                   {"SituacaoDaImpressaoDoCtrc", QStringLiteral("DOCUMENTO IMPRESSO")}});
    ClientDataSet *a = ClientDataSet_CtrcAutomatico;
    if (a->isEmpty()) {
        Edit_Conhecimento->setFocus();
        return;
    }
    shell::MostraProcessa(u8V("Aguarde! Incluindo Conhecimentos na R. Entrega"));
    // The rows are walked by index in a local packet, so the loop does not depend on the dataset's
    // cursor while processEvents() lets other handlers run.
    const data::DataPacket linhas = a->data();
    const auto texto = [&](int i, const char *c) { return linhas.rows[i].value(linhas.indexOf(QLatin1String(c))).toString().trimmed(); };
    for (int i = 0; i < linhas.rows.size(); ++i) {
        // Caught inside the loop, so a remote error on one bill shows its message and the next
        // bill is still tried.
        try {
            const auto c = m_servidorDaInclusao->consultaCnh(texto(i, "FilialOrigem"), texto(i, "SerieDoConhecimento"),
                                                             texto(i, "Conhecimento"));
            // A bill that is not found, or for which the rules give no line, is passed over.
            // listaEmInclusao() is asked again for each bill, because the list grows as the loop
            // goes on.
            if (c)
                if (const auto linha = inclusao().conhecimentoDoCliente(listaEmInclusao(), *c))
                    acrescentaConhecimento(*linha);
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
        // Lets the window repaint and the wait message stay alive during a long run.
        QApplication::processEvents();
    }
    shell::FechaProcessa();
}

// The column name does two jobs: it selects the query and names the field to read.
// "FilialContrato" uses ContratoDaRE and any other name ContratoDaListaRE. No row at all reads as
// an empty field and so as no contract. Each call replaces the contents of ClientDataSet_Geral.
bool TForm_RelacaoDeEntregaNovoVRK::listaTemContrato(const char *coluna)
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    abrePeloGeral(ClientDataSet_Geral,
                  qstrcmp(coluna, "FilialContrato") == 0 ? consulta::ContratoDaRE : consulta::ContratoDaListaRE,
                  {{"Filial", campoV(re, "Filial")}, {"Serie", campoV(re, "Serie")}, {"RelacaoDeEntrega", campoV(re, "RelacaoDeEntrega")}});
    return !campoV(ClientDataSet_Geral, coluna).isEmpty();
}

// Returns true when the driver must not be changed, with the message already shown, so callers
// simply stop. It also leaves ClientDataSet_Veiculo filled with the list's vehicle, which
// AlterarMotoristaClick() goes on to use.
bool TForm_RelacaoDeEntregaNovoVRK::guardaDoMotorista()
{
    consultaVeiculo(campoV(ClientDataSet_RelacaoDeEntrega, "Placa"));
    if (campoV(ClientDataSet_Veiculo, "ProprioParticular") == QLatin1String("PARTICULAR")) {
        ui::showMessage(u8V("Não é Possível alterar o Motorista de Veículo Agregado!"));
        return true;
    }
    if (listaTemContrato("FilialContrato")) {
        ui::showMessage(u8V("Relação de Entrega já possui Contrato de Frete!") + u'\n'
                        + u8V("Para alterar o Motorista, favor cancelar o Contrato,") + u'\n' + u8V("alterar e Fazer um novo Contrato"));
        return true;
    }
    return false;
}

void TForm_RelacaoDeEntregaNovoVRK::PesquisaVeiculoClick()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    if (!m_completo || !re->active() || re->isEmpty())
        return;
    // A list still being inserted skips the guard, so the vehicle can be chosen freely until it is
    // first stored.
    if (re->state() != data::DataSetState::Insert && guardaDoMotorista())
        return;
    escolheVeiculo(true);
}

void TForm_RelacaoDeEntregaNovoVRK::AlterarMotoristaClick()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    bool abriu = false;
    // The order counts: the guard comes before editaListaAberta(), so a refused change never opens
    // the list for editing.
    if (!m_completo || !re->active() || re->isEmpty() || guardaDoMotorista() || !editaListaAberta(abriu))
        return;
    ClientDataSet *v = ClientDataSet_Veiculo;
    // Uses the vehicle record that the guard has just read; calling this without the guard would
    // work on whatever vehicle was looked up last.
    re->fieldByName(QStringLiteral("TitularRPA"))->setValue(titularRPA(campoV(v, "TitularRPA"), campoV(v, "Motorista"), campoV(v, "Proprietario")));
    QString nome, cnpjCpf;
    pesquisaMotorista(nome, cnpjCpf);
    // An empty document number means that no driver was chosen, and the edit opened above has to
    // be given up.
    if (cnpjCpf.trimmed().isEmpty()) {
        Cancelar();
        return;
    }
    re->fieldByName(QStringLiteral("Motorista"))->setValue(cnpjCpf.trimmed());
    re->fieldByName(QStringLiteral("NomeDoMotorista"))->setValue(nome.trimmed());
    Confirmar();
}

void TForm_RelacaoDeEntregaNovoVRK::Imprimir()
{
    // A pending list is stored before printing, and printing stops if that fails. In consultation
    // mode nothing may be stored, so a pending list is not printed at all.
    if (pendente() && (!m_completo || !Confirmar()))
        return;
    // From the consultation tab the selected row is loaded first; the item count and the situation
    // below have to belong to that list.
    if (PageControl_RE->currentIndex() == AbaConsulta)
        MostraAba(AbaManutencao);
    PageControl_RE->setCurrentIndex(AbaManutencao);
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    const bool haLista = re->active() && !re->isEmpty();
    const int itens = haLista ? ClientDataSet_RECNova->recordCount() + ClientDataSet_RECLNova->recordCount() : 0;
    const auto situacao = situacaoDaRE(situacaoNaTela());
    if (!haLista) {
        ui::showMessage(u8V("Não há Relação de Entrega para ser impressa"));
        return;
    }
    if (itens == 0) {
        ui::showMessage(u8V("Relação de Entrega está Incompleta. Favor digitar os itens"));
        return;
    }
    if (situacao == SituacaoDaRE::Cancelada) {
        ui::showMessage(u8V("Relação de Entrega esa Cancelada!"));
        return;
    }
    // Stays false when the print step is missing or reports failure, when storing the new
    // situation fails, or when something throws; all of these end in the same message.
    bool certo = false;
    shell::MostraProcessa(u8V("Aguarde a Impressão da RE na Tela..."));
    try {
        certo = imprimeComPrevia && imprimeComPrevia(campoV(re, "Filial"), campoV(re, "Serie"), campoV(re, "RelacaoDeEntrega"), true,
                                                     campoV(ClientDataSet_Formulario, "CodigoDoFormulario"), false);
        // a printed or written-off list is printed again as it is; the consultation row only prints
        if (certo && situacao == SituacaoDaRE::AguardandoImpressao && m_completo) {
            // Only a list still awaiting its print changes situation. Printing one that is already
            // DocumentoImpresso again stores nothing.
            re->edit();
            re->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDaRE::DocumentoImpresso));
            re->post();
            certo = aplica();
            if (!certo)
                re->cancelUpdates();
            ClientDataSet *c = ClientDataSet_RelacaoDeEntregaConsulta;
            if (certo && c->active() && campoV(c, "RelacaoDeEntrega") == campoV(re, "RelacaoDeEntrega")) {
                c->edit();
                c->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDaRE::DocumentoImpresso));
                c->post();
                // The row was changed only to match what is already stored; merging the log makes
                // it the new baseline and leaves no pending change behind.
                c->mergeChangeLog();
            }
        }
    } catch (const std::exception &) {
        // An exception can strike between edit() and post(); the half-made edit must not stay open
        // on the list.
        if (re->isEditing())
            re->cancel();
        certo = false;
    }
    shell::FechaProcessa();
    if (!certo)
        ui::showMessage(u8V("Não foi possível atualizar a situação desta Relação de Entrega!"));
    AtualizaEstado();
}

// Cancels the list through the server, after checking its situation, looking for a contract and
// asking the operator. Nothing is changed locally until the server agrees.
void TForm_RelacaoDeEntregaNovoVRK::CancelarRE()
{
    if (!m_completo || pendente())
        return;
    PageControl_RE->setCurrentIndex(AbaManutencao);
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    if (!re->active() || re->isEmpty()) {
        ui::showMessage(u8V("Não Relação de Entrga Selecionada para Cancelamento!"));
        return;
    }
    const auto situacao = situacaoDaRE(situacaoNaTela());
    if (situacao == SituacaoDaRE::Cancelada) {
        ui::showMessage(u8V("Relacao de Entrega já esta Cancelada"));
        return;
    }
    const QString contrato = u8V("Impossivel! Relação de Entrega possui um Contrato de Frete!");
    if (listaTemContrato("ControleContrato")) {
        ui::showMessage(contrato);
        return;
    }
    // Only lists awaiting print or already printed go further; any other situation, including one
    // that is not recognised, ends here without a message.
    if (situacao != SituacaoDaRE::AguardandoImpressao && situacao != SituacaoDaRE::DocumentoImpresso)
        return;
    if (!ui::askYesNo(u8V("Deseja Cancelar esta Relação de Entrega?")))
        return;
    // Asked a second time because the question can stay open for a while, and a contract may have
    // been made at another station meanwhile.
    if (listaTemContrato("ControleContrato")) {
        ui::showMessage(contrato);
        return;
    }
    // Copied out beforehand, since CarregaRE() reloads the dataset these values come from.
    const QString serie = campoV(re, "Serie"), numero = campoV(re, "RelacaoDeEntrega");
    QString motivo;
    bool cancelada = false;
    try {
        // motivo goes by reference so the server can return its reason. A remote error puts its
        // own message in the same variable, and both are shown by the one test below.
        cancelada = m_operacional->appServer()
                        .call(QStringLiteral("DeletaRE"), {campoV(re, "Filial"), serie, numero, remote::Arg::ref(motivo)})
                        .toBool();
    } catch (const data::RemoteError &e) {
        motivo = e.message();
    }
    if (!cancelada) {
        if (!motivo.isEmpty())
            ui::showMessage(motivo);
        return;
    }
    // stored by the server: read back, never posted a second time
    CarregaRE(serie, numero);
    AbreRelacaoDeEntregaNovo(m_completo);
    ClientDataSet *c = ClientDataSet_RelacaoDeEntregaConsulta;
    if (c->active() && campoV(c, "RelacaoDeEntrega") == numero) {
        c->edit();
        c->fieldByName(QStringLiteral("Situacao"))->setValue(texto(SituacaoDaRE::Cancelada));
        c->post();
        c->mergeChangeLog();
    }
}

// Checks that the list can be paid, then operates the contract screen as a user would: it picks
// the search by trip number, enters the list's number and presses Ok.
void TForm_RelacaoDeEntregaNovoVRK::ContratoDeFrete()
{
    if (!m_completo || pendente())
        return;
    // From the consultation tab the selected row has to be loaded first, or the checks below would
    // judge the list loaded before.
    if (PageControl_RE->currentIndex() == AbaConsulta) {
        PageControl_RE->setCurrentIndex(AbaManutencao);
        MostraAba(AbaManutencao);
    }
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    const auto situacao = situacaoDaRE(situacaoNaTela());
    if (situacao == SituacaoDaRE::AguardandoImpressao) {
        ui::showMessage(u8V("Relação de Entrega ainda não foi Impressa!"));
        return;
    }
    if (situacao == SituacaoDaRE::Cancelada) {
        ui::showMessage(u8V("Esta Relação de Entrega foi Cancelada!"));
        return;
    }
    if (!re->active() || re->isEmpty()) {
        ui::showMessage(u8V("Não há Relação de Entrega selecionada para a Geração do Contrato de Frete!"));
        return;
    }
    if (campoV(re, "ControleContrato") == QLatin1String("000000000000")) {
        ui::showMessage(u8V("Relação de Entrega antiga não esta mais Disponível para Pagamento de Frete!"));
        return;
    }
    if (ClientDataSet_RECNova->recordCount() + ClientDataSet_RECLNova->recordCount() == 0) {
        ui::showMessage(u8V("Relação de Entrega está Incompleta. Favor digitar os itens"));
        return;
    }
    contracts::TForm_ContratoDeFreteVRK *f = telaDoContrato ? telaDoContrato() : nullptr;
    if (!f)
        return;
    f->OrigemDoContrato = QStringLiteral("RE");
    // The contract screen may already be open with work in progress; that is dropped before the
    // new search is set up.
    f->CancelaContratoPendente();
    if (QWidget *manutencao = f->findChild<QWidget *>(QStringLiteral("TabSheet_Manutencao")))
        f->PageControl_ContratoDeFrete->setCurrentWidget(manutencao);
    f->PageControl_ContratoDeFreteChange();
    f->AbreFiliaisDestino(QStringLiteral("FR"));
    f->ComboBox1->setCurrentText(QStringLiteral("Numero da Viagem"));
    f->ComboBox1Click();
    // Set again so that the search by trip number is selected whatever ComboBox1Click() did to the
    // combo.
    f->ComboBox1->setCurrentText(QStringLiteral("Numero da Viagem"));
    f->Edit_AcessarNumeroViagem->setText(campoV(re, "RelacaoDeEntrega"));
    // Has to be set, like the number above, before the click that starts the search.
    f->VariosContratos = shell::Config().VariosContratoPorViagem.trimmed() == QLatin1String("SIM");
    // click() runs the button's handler at once, so the destination branch below is set after the
    // search has been made. On a disabled button it does nothing.
    f->BitBtn_Ok->click();
    try {
        f->defineFilialDestino(shell::Config().Filial);
    } catch (const std::exception &) {
        // a contract that did not start keeps its destination
    }
    if (auto *sub = qobject_cast<QMdiSubWindow *>(f->parentWidget()))
        sub->showNormal();
}

void TForm_RelacaoDeEntregaNovoVRK::LancarPorChange()
{
    // State first: it shows the panel that belongs to the new mode, whose field then receives the
    // focus.
    AtualizaEstado();
    FocaLancamento();
}

// Handles only the "Loja" mode outside the collections tab; every other case is left to the base
// screen.
void TForm_RelacaoDeEntregaNovoVRK::FocaLancamento()
{
    if (PageControl_Itens->currentIndex() != AbaColeta && ComboBox_LancarPor->currentText() == QLatin1String("Loja")) {
        Edit_Campanha->setFocus();
        Edit_Campanha->selectAll();
    }
    else
        TForm_RelacaoDeEntregaNovo::FocaLancamento();
}

// An empty campaign lets the operator leave the field freely. Text without a valid number brings
// the cursor back; a valid one is rewritten in its ten-digit form before the shop field takes
// over.
void TForm_RelacaoDeEntregaNovoVRK::CampanhaExit()
{
    if (Edit_Campanha->text().trimmed().isEmpty())
        return;
    const std::optional<QString> n = numeroComZeros(Edit_Campanha->text(), 10);
    if (!n) {
        ui::showMessage(u8V("Digite somente Número..."));
        Edit_Campanha->setFocus();
        return;
    }
    Edit_Campanha->setText(*n);
    Edit_Loja->setFocus();
}

void TForm_RelacaoDeEntregaNovoVRK::LojaExit()
{
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    if (Edit_Loja->text().trimmed().isEmpty())
        return;
    if (re->active() && !re->isEmpty()) {
        const bool soNumeros = RadioButton_Numeros->isChecked();
        // In number mode the code is rewritten when it can be; otherwise it stays as typed and
        // porLoja() gets it along with the mode. Alphanumeric codes always go as typed.
        if (soNumeros)
            if (const auto n = numeroComZeros(Edit_Loja->text(), 10))
                Edit_Loja->setText(*n);
        try {
            if (const auto linha = inclusao().porLoja(listaEmInclusao(), Edit_FilialCampanha->text(), Edit_Campanha->text(),
                                                      Edit_Loja->text(), soNumeros))
                acrescentaConhecimento(*linha);
        } catch (const data::RemoteError &e) {
            ui::showMessage(e.message());
        }
    }
    // The cursor returns here whether or not a line was added, ready for the next shop. If the
    // field had lost the focus, eventFilter() empties it; if it still has it, as the search button
    // takes none, the text stays and is selected for overtyping.
    Edit_Loja->setFocus();
    Edit_Loja->selectAll();
}

void TForm_RelacaoDeEntregaNovoVRK::ConhecimentoDoClienteExit() { ConhecimentoExit(); }

void TForm_RelacaoDeEntregaNovoVRK::AtualizaEstado()
{
    // The base rules go first, so that the settings below have the last word on the controls both
    // of them touch.
    TForm_RelacaoDeEntregaNovo::AtualizaEstado();
    // Until the constructor has made this button, the other controls used below do not exist
    // either.
    if (!BitBtn_ContratoDeFrete)
        return;
    ClientDataSet *re = ClientDataSet_RelacaoDeEntrega;
    const bool haLista = re->active() && !re->isEmpty();
    // Without a list there is no situation, and an empty value equals none of them, so everything
    // that depends on one stays locked.
    const auto situacao = haLista ? situacaoDaRE(situacaoNaTela()) : std::nullopt;
    const bool inserindo = re->state() == data::DataSetState::Insert;
    const bool aberta = situacao == SituacaoDaRE::AguardandoImpressao;
    const bool navegando = !pendente();
    // Items and header follow different rules. With m_impressaAberta a printed list still takes
    // items, while aberta is false and keeps its second plate, names and driver locked.
    const bool lancamento = m_completo && (aberta || (situacao == SituacaoDaRE::DocumentoImpresso && m_impressaAberta));
    // The main plate can be typed only while the list is being inserted; afterwards the vehicle is
    // changed through the search button.
    DBEdit_Placa->setReadOnly(!(m_completo && inserindo));
    for (ui::DBEdit *e : {DBEdit_SegundaPlaca, DBEdit_Conferente, DBEdit_Ajudante})
        e->setReadOnly(!(m_completo && aberta));
    // Where the installation allows it, the issue date stays editable even after the list has been
    // printed.
    DBDateEdit_Emissao->setReadOnly(!(m_completo && (aberta || instalacao::emissaoEditavelNaRelacao(shell::Config().NomeFantasia))));
    ComboBox_TabelaPagto->setEnabled(m_completo && aberta && ComboBox_TabelaPagto->count() > 0);
    BitBtn_PesquisaVeiculo->setEnabled(m_completo && aberta);
    BitBtn_AlterarMotorista->setEnabled(m_completo && aberta);
    DBGrid_Observacao->setEnabled(m_completo && aberta);
    BitBtn_Imprimir->setEnabled(navegando);
    BitBtn_ContratoDeFrete->setEnabled(navegando);
    Panel_LancarPor->setVisible(lancamento);
    const QString modo = ComboBox_LancarPor->currentText();
    Panel_Loja->setVisible(modo == QLatin1String("Loja"));
    RadioButton_Numeros->setVisible(m_lojaNaTela);
    RadioButton_AlfaNumerico->setVisible(m_lojaNaTela);
    for (QWidget *w : {static_cast<QWidget *>(Edit_FilialColeta), static_cast<QWidget *>(Edit_Coleta)})
        w->setEnabled(lancamento);
    // Repeated at each refresh, so these buttons stay hidden in consultation mode whatever was set
    // earlier.
    if (!m_completo)
        for (QToolButton *b : {BitBtn_Novo, BitBtn_Confirmar, BitBtn_ContratoDeFrete, BitBtn_DeletarRE, BitBtn_Cancelar})
            b->setVisible(false);
}

// Has to run before the screen is first opened by its class name. The factory passes no arguments,
// so both connections and the parent take their defaults.
void registraTelaDeRelacaoDeEntregaNovoVRK()
{
    ui::registerScreen(QStringLiteral("TForm_RelacaoDeEntregaNovoVRK"), [] { return new TForm_RelacaoDeEntregaNovoVRK; });
}

} // namespace cv::delivery
