/*
 * Extends the base receipts screen with a search by closing period, the posting of marked receipts
 * to accounts payable, and the generation of receipts by holder and plate. On the search side,
 * EscolheConsulta shows the controls of the chosen query, CarregaLista fills ClientDataSet_Recibos
 * and sets its marks, and LancarContasAPagar sends the marked rows to the server one at a time. On
 * the generation side, Selecionar loads headers and movements and stores the cutoff in m_corte;
 * GerarRecibos sends that same data on, so it depends on a selection made before it. Flags in the
 * rows are the texts "SIM" and "NAO", compared after trimming.
 */
#include "contracts/rpa/ReciboPagamentoAutonomosVRK.h"
#include "platform/ui/DateEdit.h"

#include "contracts/Instalacao.h"
#include "contracts/rpa/Consultas.h"
#include "contracts/rpa/ConsultasDaImpressao.h"
#include "contracts/rpa/ImpressaoRPA.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/MessageSink.h"
#include "platform/ui/ScreenRegistry.h"
#include "registers/Comum.h"
#include "registers/FrotaComum.h"
#include "shell/Config.h"
#include "shell/PainelDePesquisa.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace cv::contracts::rpa {

namespace {

QString u8v(const char *s) { return QString::fromUtf8(s); }
inline constexpr auto kPeriodo = "Período Emissão";

// Reads from the current row and gives an empty string for a closed or empty dataset, a missing
// field or a blank value alike, so callers cannot tell these cases apart.
QString campoV(const data::ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds->active() && !ds->isEmpty() ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

// Changes one field of the current row in its own edit and post, so each call leaves the row
// posted. The dataset must be on a row, and the field must accept writes.
void defineCampo(data::ClientDataSet *ds, const char *nome, const QVariant &v)
{
    ds->edit();
    ds->fieldByName(QLatin1String(nome))->setValue(v);
    ds->post();
}

QDateEdit *dataV(QWidget *pai, const char *nome, QDate d)
{
    auto *e = new cv::ui::DateEdit(d, pai);
    e->setObjectName(QLatin1String(nome));
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setCalendarPopup(true);
    return e;
}

} // namespace

// Both sides are trimmed, so a stored "FIXO  " matches a chosen "FIXO" and gives "SIM". A null
// form gives "NAO" even against an empty choice.
QString marcaPelaForma(const QVariant &formaDoVeiculo, const QString &escolhida)
{
    return !formaDoVeiculo.isNull() && formaDoVeiculo.toString().trimmed() == escolhida.trimmed() ? QStringLiteral("SIM")
                                                                                                   : QStringLiteral("NAO");
}

// Tells a CPF typed into the CNPJ mask from a real CNPJ, and returns it in CPF layout, or empty
// when the text is to stay as it is. The result has 14 characters, below the 15 tested here, so
// passing it in again gives empty and a converted field is not converted twice.
QString cpfDoCampoCnpj(const QString &texto)
{
    const auto vazio = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('_'); };
    // Index 14 is the place of the twelfth digit in "99.999.999/9999-99". A blank there means that
    // at most the eleven places before it were filled in order, which is the length of a CPF.
    if (texto.size() < 15 || !vazio(texto.at(14)))
        return {};
    // the places of the CNPJ layout that hold the eleven digits, in order
    QString d;
    // The skipped indexes 2, 6 and 10 hold the two dots and the slash. "12.345.678/901_-__" gives
    // "12345678901", returned as "123.456.789-01".
    for (int i : {0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 13})
        d += i < texto.size() ? texto.at(i) : QLatin1Char(' ');
    return d.left(3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9, 2);
}

// The base constructor runs first and builds the pages, grid and buttons that this one rearranges.
// It also leaves m_licenca ready to stand in when no access broker is given.
TForm_ReciboPagamentoAutonomosVRK::TForm_ReciboPagamentoAutonomosVRK(remote::ConnectionBroker *operacional,
                                                                     remote::ConnectionBroker *licenca,
                                                                     remote::ConnectionBroker *cadastro,
                                                                     remote::ConnectionBroker *acesso, QWidget *parent)
    : TForm_ReciboPagamentoAutonomos(operacional, licenca, cadastro, parent),
      m_acesso(acesso ? acesso : m_licenca)
{
    setObjectName(QStringLiteral("Form_ReciboPagamentoAutonomosVRK"));
    // All three dates start from the server's day and not from the workstation clock, the same
    // source LancarContasAPagar uses to refuse a past payment date.
    const QDate hoje = registers::DataDoServidor(m_acesso);
    // Added after the entries the base has already put in the list. The other methods recognise it
    // by its text, not by its index, so this constant must stay the only spelling.
    ComboBox_ConsultaPor->addItem(u8v(kPeriodo));

    // --- the consultation's period, payment form, payment date and filter
    auto *lc = qobject_cast<QVBoxLayout *>(PageControl->widget(0)->layout());
    Panel_Periodo = new QWidget(PageControl->widget(0));
    Panel_Periodo->setObjectName(QStringLiteral("Panel_Periodo"));
    auto *lp = new QHBoxLayout(Panel_Periodo);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("Per. Fechamento")));
    DateEdit_Inicio = dataV(Panel_Periodo, "DateEdit_Inicio", hoje);
    DateEdit_Inicio->setToolTip(QStringLiteral("Data Inicial do Fechamento"));
    lp->addWidget(DateEdit_Inicio);
    lp->addWidget(new QLabel(QStringLiteral("até")));
    DateEdit_Fim = dataV(Panel_Periodo, "DateEdit_Fim", hoje);
    DateEdit_Fim->setToolTip(QStringLiteral("Data Final do Fechamento"));
    lp->addWidget(DateEdit_Fim);
    ComboBox_FormaDeRecebimento = new QComboBox(Panel_Periodo);
    ComboBox_FormaDeRecebimento->setObjectName(QStringLiteral("ComboBox_FormaDeRecebimento"));
    ComboBox_FormaDeRecebimento->addItems({QStringLiteral("TODOS"), QStringLiteral("EXPORADICO"), QStringLiteral("FIXO"),
                                           QStringLiteral("MENSAL"), QStringLiteral("SEMANAL")});
    lp->addWidget(ComboBox_FormaDeRecebimento);
    lp->addWidget(new QLabel(QStringLiteral("Data Pagto")));
    DateEdit_DataPagto = dataV(Panel_Periodo, "DateEdit_DataPagto", hoje);
    DateEdit_DataPagto->setToolTip(QStringLiteral("Data para Pagamento"));
    lp->addWidget(DateEdit_DataPagto);
    lp->addStretch();
    lc->insertWidget(1, Panel_Periodo);
    auto *barra = new QHBoxLayout;
    RadioGroup_Filtro = new QGroupBox(QStringLiteral("Filtro"), PageControl->widget(0));
    RadioGroup_Filtro->setObjectName(QStringLiteral("RadioGroup_Filtro"));
    auto *lf = new QHBoxLayout(RadioGroup_Filtro);
    RadioButton_NaoLancados = new QRadioButton(QStringLiteral("Não Lanç. C.Pagar"), RadioGroup_Filtro);
    RadioButton_NaoLancados->setObjectName(QStringLiteral("RadioButton_NaoLancados"));
    // Checked before the clicked signals are connected further down, so "not yet posted" is the
    // starting choice and no filter runs while the screen is being built.
    RadioButton_NaoLancados->setChecked(true);
    RadioButton_Todos = new QRadioButton(QStringLiteral("Todos"), RadioGroup_Filtro);
    RadioButton_Todos->setObjectName(QStringLiteral("RadioButton_Todos"));
    lf->addWidget(RadioButton_NaoLancados);
    lf->addWidget(RadioButton_Todos);
    barra->addWidget(RadioGroup_Filtro);
    BitBtn_LancarContasAPagar = registers::novoBotao(PageControl->widget(0), "BitBtn_LancarContasAPagar", QStringLiteral("Lancar Contas a Pagar"));
    BitBtn_MarcarTodosRecibos = registers::novoBotao(PageControl->widget(0), "BitBtn_MarcarTodosRecibos", QStringLiteral("Marcar Todos"));
    barra->addWidget(BitBtn_LancarContasAPagar);
    barra->addWidget(BitBtn_MarcarTodosRecibos);
    barra->addStretch();
    lc->insertLayout(2, barra);
    BitBtn_Apagar->setText(QStringLiteral("Cancelar Recibo"));
    BitBtn_ContasAPagar->hide();

    // --- the generation: one holder and one vehicle, or every one
    for (QLabel *l : PageControl->widget(2)->findChildren<QLabel *>())
        if (l->text() == QString::fromUtf8("Relações de entrega emitidas até"))
            l->setText(QStringLiteral("Contratos Emitidos até"));
    CheckBox_SomenteBaixadas->hide();
    // Relies on the first item of the generation page's layout being a horizontal row. The widgets
    // go in at 2 to 6 in turn, so the base must keep at least two items ahead of them.
    auto *topo = qobject_cast<QHBoxLayout *>(PageControl->widget(2)->layout()->itemAt(0)->layout());
    MaskEdit_CnpjCpf = new ui::MaskEdit(PageControl->widget(2));
    MaskEdit_CnpjCpf->setObjectName(QStringLiteral("MaskEdit_CnpjCpf"));
    // cpfDoCampoCnpj reads fixed character places of this layout, punctuation included, so a
    // change to this mask needs the same change there.
    MaskEdit_CnpjCpf->setEditMask(QStringLiteral("99.999.999/9999-99;1;_"));
    MaskEdit_Placa = new ui::MaskEdit(PageControl->widget(2));
    MaskEdit_Placa->setObjectName(QStringLiteral("MaskEdit_Placa"));
    MaskEdit_Placa->setEditMask(QStringLiteral("AAA-9999"));
    CheckBox_Todos = new QCheckBox(QStringLiteral("Todos"), PageControl->widget(2));
    CheckBox_Todos->setObjectName(QStringLiteral("CheckBox_Todos"));
    topo->insertWidget(2, new QLabel(QStringLiteral("CNPJ/CPF")));
    topo->insertWidget(3, MaskEdit_CnpjCpf);
    topo->insertWidget(4, new QLabel(QStringLiteral("Placa")));
    topo->insertWidget(5, MaskEdit_Placa);
    topo->insertWidget(6, CheckBox_Todos);

    // Drops every connection from the grid's double click to this form, including those made by
    // the base. It must come after the base constructor and before any double click handler this
    // class might add.
    disconnect(DBGrid_Recibos, &QTableView::doubleClicked, this, nullptr);
    connect(MaskEdit_CnpjCpf, &QLineEdit::editingFinished, this, [this] { SaiuDoCnpj(); });
    connect(MaskEdit_Placa, &QLineEdit::editingFinished, this, [this] { BitBtn_Selecionar->setFocus(); });
    // Hiding the field does not clear it; Selecionar itself leaves the holder out when this box is
    // ticked. The plate stays visible and is still sent.
    connect(CheckBox_Todos, &QCheckBox::toggled, this, [this](bool todos) { MaskEdit_CnpjCpf->setVisible(!todos); });
    connect(RadioButton_NaoLancados, &QRadioButton::clicked, this, [this] { AplicaFiltro(); });
    connect(RadioButton_Todos, &QRadioButton::clicked, this, [this] { AplicaFiltro(); });
    connect(BitBtn_LancarContasAPagar, &QPushButton::clicked, this, [this] { LancarContasAPagar(); });
    connect(BitBtn_MarcarTodosRecibos, &QPushButton::clicked, this, [this] { MarcarTodosRecibos(); });
    // The callback reads m_soNaoLancados each time it runs, so the filter can stay switched on
    // while the flag decides. With the flag up, a row passes only if CtasAPagar is "NAO"; a result
    // without that field would show no rows.
    ClientDataSet_Recibos->onFilterRecord = [this](data::ClientDataSet &ds) {
        const data::Field *f = ds.findField(QStringLiteral("CtasAPagar"));
        return !m_soNaoLancados || (f && f->asString().trimmed() == QLatin1String("NAO"));
    };
    // Comes last because it shows, hides and focuses widgets created above.
    EscolheConsulta();
}

// Matches the visible controls to the chosen query. The period entry is handled here in full and
// returns early; the other entries go on to the base after the period controls are hidden.
void TForm_ReciboPagamentoAutonomosVRK::EscolheConsulta()
{
    const int i = ComboBox_ConsultaPor->currentIndex();
    const bool periodo = ComboBox_ConsultaPor->currentText() == u8v(kPeriodo);
    // The free text box serves the first four entries only. With nothing selected the index is -1,
    // and the box is hidden too.
    MaskEdit_Pesquisa->setVisible(i >= 0 && i < 4);
    Panel_Periodo->setVisible(periodo);
    BitBtn_LancarContasAPagar->setVisible(periodo);
    RadioGroup_Filtro->setVisible(periodo);
    if (periodo) {
        DateEdit_Inicio->setFocus();
        return;
    }
    TForm_ReciboPagamentoAutonomos::EscolheConsulta();
}

// Raises the flag only for the period query with "not posted" checked, so a flag left from an
// earlier period search cannot hide rows of another query.
void TForm_ReciboPagamentoAutonomosVRK::AplicaFiltro()
{
    m_soNaoLancados = ComboBox_ConsultaPor->currentText() == u8v(kPeriodo) && RadioButton_NaoLancados->isChecked();
    if (ClientDataSet_Recibos->active()) {
        // The dataset cannot notice a change in the flag, so the filter is switched off and on
        // again to have each row tested anew.
        ClientDataSet_Recibos->setFiltered(false);
        ClientDataSet_Recibos->setFiltered(true);
    }
}

// Builds the command from a common base plus the condition of the chosen query, opens it and
// returns whether it has rows. The flag avisaSeVazia decides whether an empty result is reported
// and whether the radio filter is applied at the end.
bool TForm_ReciboPagamentoAutonomosVRK::CarregaLista(bool avisaSeVazia)
{
    const QString item = ComboBox_ConsultaPor->currentText();
    // Read for every query, not just the period one: there it narrows the SQL, and in all of them
    // it decides the marks set after opening.
    const QString forma = ComboBox_FormaDeRecebimento->currentText();
    QString sql = u8v(consulta::ListaDeRecibosDoVeiculo);
    data::Params p{data::Param{QStringLiteral("Filial"), shell::Config().Filial}};
    if (item == u8v(kPeriodo)) {
        sql += QLatin1String(consulta::PeriodoDeEmissao);
        p += shell::parametrosDoPeriodo(DateEdit_Inicio->date(), DateEdit_Fim->date(), QStringLiteral("Inicio"), QStringLiteral("Fim"));
        if (forma != QLatin1String("TODOS")) {
            sql += QLatin1String(consulta::PorFormaDeRecebimento);
            p.append(data::Param{QStringLiteral("FormaDeRecebimento"), forma});
        }
    } else {
        for (const consulta::ItemDaConsulta &i : consulta::itensDaConsulta())
            if (u8v(i.item) == item)
                sql += QLatin1String(i.condicao);
        // A null value means the query takes no parameter, so none is added; the parameter list
        // has to agree with the conditions appended to the command.
        const QVariant parametro = consulta::parametroDaConsulta(item, MaskEdit_Pesquisa->text());
        if (!parametro.isNull())
            p.append(data::Param{QStringLiteral("Parametro"), parametro});
    }
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    // With the flag lowered the filter callback lets every row through, so the marking loop and
    // the test for an empty list work on the whole result.
    m_soNaoLancados = false;
    ds->close();
    ds->setCommandText(sql);
    ds->params() = p;
    shell::MostraProcessa(QStringLiteral("Aguarde! Pesquisando Recibos"));
    try {
        ds->open();
    } catch (...) {
        // The wait message must go away on failure as well, or it would stay over the error that
        // is passed on to the caller.
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    // defineCampo writes to these two columns, here for the marks and in LancarContasAPagar for
    // posted receipts, so they are made editable after each opening.
    for (const char *n : {"Marcado", "CtasAPagar"})
        if (data::Field *f = ds->findField(QLatin1String(n)))
            f->setReadOnly(false);
    // a vehicle without a payment form is marked "NAO"
    if (forma != QLatin1String("TODOS") && !ds->isEmpty()) {
        // Visible controls are detached during the loop so the grid does not follow the cursor
        // through every row. The cursor goes back to the first row before they are attached again.
        ds->disableControls();
        for (ds->first(); !ds->eof(); ds->next())
            defineCampo(ds, "Marcado", marcaPelaForma(ds->fieldByName(QStringLiteral("FormaDeRecebimento"))->value(), forma));
        ds->first();
        ds->enableControls();
    }
    const bool periodo = item == u8v(kPeriodo);
    // EscolheConsulta showed these as soon as the period was chosen; here they are hidden again if
    // the search found nothing to post or filter.
    BitBtn_LancarContasAPagar->setVisible(periodo && !ds->isEmpty());
    RadioGroup_Filtro->setVisible(periodo && !ds->isEmpty());
    if (ds->isEmpty()) {
        if (avisaSeVazia) {
            ui::showMessage(u8v(MsgNenhumReciboVRK));
            ComboBox_ConsultaPor->setFocus();
        }
        return false;
    }
    if (avisaSeVazia)
        AplicaFiltro();
    return true;
}

void TForm_ReciboPagamentoAutonomosVRK::SaiuDoCnpj()
{
    const QString cpf = cpfDoCampoCnpj(MaskEdit_CnpjCpf->value());
    if (!cpf.isEmpty()) {
        // The mask changes before the text, because the CPF layout does not fit the CNPJ mask.
        MaskEdit_CnpjCpf->setEditMask(QStringLiteral("999.999.999-99;1;_"));
        MaskEdit_CnpjCpf->setText(cpf);
    }
    MaskEdit_Placa->setFocus();
}

// Loads the open movements up to the cutoff, for one holder and plate or for all holders, and
// leaves them in the header and movement datasets for GerarRecibos.
void TForm_ReciboPagamentoAutonomosVRK::Selecionar()
{
    const QString placa = MaskEdit_Placa->text().trimmed();
    const QString titular = MaskEdit_CnpjCpf->value().trimmed();
    const bool todos = CheckBox_Todos->isChecked();
    // Kept in a member so that GerarRecibos uses the cutoff of this selection even if the date
    // field is changed in between.
    m_corte = DateEdit_DataFinal->date();
    // The cutoff is the last millisecond of the chosen day: 10/03 becomes 10/03 23:59:59.999, so
    // movements timed during that day are not cut off at midnight.
    const QDateTime corte(m_corte, QTime(23, 59, 59, 999));
    m_operacional->appServer().call(QStringLiteral("AcertaREMovimentoAutonomo"),
                                    {placa, todos ? QString() : titular, shell::Config().Filial, corte});
    // Disabled only after the server call, so an exception there leaves the button usable. From
    // here on, both the catch block and the normal end must enable it again.
    BitBtn_Selecionar->setEnabled(false);
    const data::Param filial{QStringLiteral("Filial"), shell::Config().Filial};
    const data::Param dataFinal{QStringLiteral("DataFinal"), corte, data::FieldType::DateTime};
    const data::Param veiculo{QStringLiteral("Veiculo"), placa};
    const data::Param situacao{QStringLiteral("Situacao"), QStringLiteral("EM ABERTO")};
    data::Params cabecalhos{filial, dataFinal, situacao};
    if (!todos)
        cabecalhos += data::Params{data::Param{QStringLiteral("Titular"), titular}, veiculo};
    // the movement totals are each holder's gross and bases on the typed plate
    const auto totais = [&] {
        data::ClientDataSet *cab = ClientDataSet_Cabecalhos;
        for (cab->first(); !cab->eof(); cab->next()) {
            const data::DataPacket t = registers::consulta(
                m_operacional, u8v(consulta::TotaisDoMovimento),
                {veiculo, data::Param{QStringLiteral("Titular"), campoV(cab, "titular")}, situacao, filial, dataFinal});
            // A holder without totals keeps the header values that were loaded.
            if (t.rows.isEmpty())
                continue;
            // Columns are read by position: 0 debit, 1 credit, 2 balance. A row of 200, 1500 and
            // 1300 puts 1300 in the gross value and the three bases, 200 in debito and 1500 in
            // credito. Reordering the columns of the query would silently swap these amounts.
            const double saldo = t.rows.first().value(2).toDouble();
            cab->edit();
            for (const char *n : {"ValorBruto", "BaseCalculoINSS", "BaseCalculoIRRF", "BaseCalculoSestSenat"})
                cab->fieldByName(QLatin1String(n))->setValue(saldo);
            cab->post();
            if (!ClientDataSet_Movimentos->isEmpty()) {
                ClientDataSet_Movimentos->edit();
                ClientDataSet_Movimentos->fieldByName(QStringLiteral("debito"))->setValue(t.rows.first().value(0).toDouble());
                ClientDataSet_Movimentos->fieldByName(QStringLiteral("credito"))->setValue(t.rows.first().value(1).toDouble());
                ClientDataSet_Movimentos->post();
            }
        }
        cab->first();
    };
    bool achou = false;
    try {
        achou = selecionaCom(consulta::cabecalhosDoVeiculo(todos), u8v(consulta::MovimentoDoVeiculo), cabecalhos,
                             {filial, veiculo, dataFinal}, totais);
    } catch (...) {
        BitBtn_Selecionar->setEnabled(true);
        throw;
    }
    if (!achou)
        ui::messageBox(u8v(MsgSemCreditosVRK), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
    BitBtn_Selecionar->setEnabled(true);
}

void TForm_ReciboPagamentoAutonomosVRK::GerarRecibos()
{
    if (!preparaRecibos())
        return;
    // A local copy, because the call below passes it by reference and m_corte should not change
    // with it.
    QDate corte = m_corte;
    const data::DataPacket relacoes =
        registers::consulta(m_operacional, u8v(consulta::RelacoesDoMovimento),
                            {data::Param{QStringLiteral("FilialLancamento"), campoV(ClientDataSet_Movimentos, "filiallancamento")},
                             data::Param{QStringLiteral("Lancamento"), campoV(ClientDataSet_Movimentos, "lancamento")},
                             data::Param{QStringLiteral("DataFinal"), QDateTime(corte, QTime(23, 59, 59, 999)), data::FieldType::DateTime}});
    // The server answers with the text of its refusals; an empty answer means there is nothing to
    // report. Headers, entries and movements travel as whole data packets, with the edits made on
    // the screen.
    const QString recusas =
        m_operacional->appServer()
            .call(QStringLiteral("GerarRPA"),
                  {shell::Config().Filial, QVariant::fromValue(ClientDataSet_Cabecalhos->data()),
                   QVariant::fromValue(ClientDataSet_Lancamentos->data()), QVariant::fromValue(ClientDataSet_Movimentos->data()),
                   remote::Arg::ref(corte), MaskEdit_Placa->text().trimmed(), QVariant::fromValue(relacoes)})
            .toString();
    // Runs after the packets were taken from the datasets and before the message, so the
    // generation is already wrapped up while the user reads the refusals.
    fechaGeracao();
    if (!recusas.isEmpty())
        ui::messageBox(recusas, QStringLiteral("Atenção"), ui::MessageButtons::Ok, ui::MessageIcon::Warning);
}

bool TForm_ReciboPagamentoAutonomosVRK::podeCancelar()
{
    // the current receipt's payable: its first instalment paid stops the cancellation
    const data::DataPacket p = registers::consulta(
        m_operacional, u8v(consulta::PagamentoDoRecibo),
        {data::Param{QStringLiteral("Filial"), campoV(ClientDataSet_Recibos, "Filial")},
         data::Param{QStringLiteral("NumeroDoRecibo"), campoV(ClientDataSet_Recibos, "NumeroDoRecibo")}});
    // Refuses only when a payable exists and is settled. No rows, or a blank first column, lets
    // the cancellation go on; a filled first column with "LIQUIDADA" in the second stops it.
    if (!p.rows.isEmpty() && !p.rows.first().value(0).toString().trimmed().isEmpty()
        && p.rows.first().value(1).toString().trimmed() == QLatin1String("LIQUIDADA")) {
        ui::messageBox(u8v(MsgReciboJaPago), {}, ui::MessageButtons::Ok, ui::MessageIcon::Error);
        return false;
    }
    return true;
}

// Branch and number go by reference, so the server can hand back other values to the caller.
// Vehicle and holder come from the current row, which must still be the receipt being cancelled.
bool TForm_ReciboPagamentoAutonomosVRK::exclui(QString &filial, QString &numero)
{
    return m_operacional->appServer()
        .call(QStringLiteral("ExcluirRPA"), {remote::Arg::ref(filial), remote::Arg::ref(numero), campoV(ClientDataSet_Recibos, "Veiculo"),
                                             campoV(ClientDataSet_Recibos, "Titular")})
        .toBool();
}

// Checks in order the chart of accounts, the payment date and the user's confirmation, and each
// may end the method before anything is posted.
void TForm_ReciboPagamentoAutonomosVRK::LancarContasAPagar()
{
    const QString filial = shell::Config().Filial;
    if (shell::Config().UsaPlanoDeContas.trimmed() == QLatin1String("SIM")
        && registers::consulta(m_operacional, u8v(consulta::ContaDoRPA),
                               {data::Param{QStringLiteral("Filial"), filial},
                                data::Param{QStringLiteral("TipoDeLancamento"), QStringLiteral("RPA")}})
               .rows.isEmpty()) {
        ui::showMessage(u8v(MsgSemPlanoDeContas));
        return;
    }
    const QDate pagamento = DateEdit_DataPagto->date();
    // Today is accepted and only earlier days are refused, judged by the server's date.
    if (pagamento < registers::DataDoServidor(m_acesso)) {
        ui::showMessage(u8v(MsgPagamentoAntesDaDataAtual));
        DateEdit_DataPagto->setFocus();
        return;
    }
    if (!ui::askYesNo(u8v(PerguntaLancarContas)))
        return;
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    shell::MostraProcessa(QStringLiteral("Aguarde! Lançando Recibos para Pagamento..."));
    const int linha = ds->recNo();
    try {
        for (ds->first(); !ds->eof(); ds->next()) {
            // Posting needs both a mark and a receipt not yet posted, so marked receipts that
            // already have a payable are passed over and not sent twice.
            if (campoV(ds, "Marcado") != QLatin1String("SIM") || campoV(ds, "CtasAPagar") != QLatin1String("NAO"))
                continue;
            if (m_operacional->appServer()
                    .call(QStringLiteral("GeraContaPagarRPA"), {campoV(ds, "Filial"), campoV(ds, "NumeroDoRecibo"), pagamento})
                    .toBool())
                defineCampo(ds, "CtasAPagar", QStringLiteral("SIM"));
            // Lets the interface handle pending events between remote calls, so the wait message
            // can repaint during a long run.
            QApplication::processEvents();
        }
    } catch (...) {
        // Receipts posted before the failure stay posted, since each one was sent in its own call;
        // nothing here undoes them.
        shell::FechaProcessa();
        throw;
    }
    shell::FechaProcessa();
    if (linha > 0)
        ds->setRecNo(linha);
    ui::showMessage(u8v(MsgRecibosLancados));
}

void TForm_ReciboPagamentoAutonomosVRK::MarcarTodosRecibos()
{
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    if (!ds->active() || ds->isEmpty()) {
        ui::showMessage(u8v(MsgNadaParaMarcar));
        return;
    }
    shell::MostraProcessa(QStringLiteral("Marcando registros! Aguarde..."));
    MarcaTodas();
    shell::FechaProcessa();
}

void TForm_ReciboPagamentoAutonomosVRK::Imprimir()
{
    data::ClientDataSet *ds = ClientDataSet_Recibos;
    if (!ds->active() || ds->isEmpty())
        return;
    const QString filial = campoV(ds, "Filial"), numero = campoV(ds, "NumeroDoRecibo");
    // Read before printing, together with the keys, so the decision below rests on the state the
    // receipt had when the user asked for it.
    const bool aguardando = campoV(ds, "Situacao") == QLatin1String("AGUARDANDO IMPRESSAO");
    // The installation's configuration picks the layout, and both branches return the same kind of
    // result, so the step after printing is shared.
    const ResultadoDaImpressaoRPA r = instalacao::reciboNaPagina(shell::Config())
                                          ? ImprimeReciboRPANovo(filial, numero, QStringLiteral("9999"), QStringLiteral("SIM"))
                                          : ImprimeReciboRPA(filial, numero, QStringLiteral("SIM"));
    // marked on the server once it went to the printer; the list row stays as it is
    if (aguardando && saiuNaImpressora(r))
        m_operacional->appServer().call(QStringLiteral("ImprimirRPA"), {filial, numero});
}

// The Ctrl+K capture gets the key first and ends the handling if it takes it. F10 and F11 step
// through the receipts without focus on the grid, and do nothing while the list is closed.
void TForm_ReciboPagamentoAutonomosVRK::keyPressEvent(QKeyEvent *e)
{
    if (registers::capturaNoCtrlK(this, e))
        return;
    switch (e->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_F10: if (ClientDataSet_Recibos->active()) ClientDataSet_Recibos->prior(); return;
    case Qt::Key_F11: if (ClientDataSet_Recibos->active()) ClientDataSet_Recibos->next(); return;
    default: TForm_ReciboPagamentoAutonomos::keyPressEvent(e);
    }
}

// The factory passes no arguments, so every constructor parameter needs a default value. The
// screen can be created by this name only after this function has run.
void registraTelaDeRecibosVRK()
{
    ui::registerScreen(QStringLiteral("TForm_ReciboPagamentoAutonomosVRK"), [] { return new TForm_ReciboPagamentoAutonomosVRK; });
}

} // namespace cv::contracts::rpa
