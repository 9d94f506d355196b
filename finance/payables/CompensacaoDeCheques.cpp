/*
 * Finds the cheques of a bank account, lets the user mark them and has the server clear them as a
 * payment by cheque. carregaListas opens the accounts, and the current account row then selects
 * the cheques for pesquisa and localiza. Both read into a temporary dataset and hand its rows,
 * with a local mark column added, to ClientDataSet_ChequesConsulta. clica puts the payable behind
 * a cheque into m_lista or takes it out. compensa sends both lists in one call and, once the
 * server accepts, closes the first and empties the second.
 */
#include "finance/payables/CompensacaoDeCheques.h"

#include "finance/cheques/ConsultasDosCheques.h"
#include "finance/payables/ListaDePagamento.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "shell/Config.h"
#include "shell/Processa.h"

#include <QApplication>
#include <QCoreApplication>

namespace cv::finance::pagamento {

namespace sqlc = finance::cheques::consultas;
using data::ClientDataSet;

namespace {
QString u8k(const char *s) { return QString::fromUtf8(s); }
// Codes and keys are read through here, because blanks that pad a column would make comparisons
// such as Marcada with SIM fail.
QString textoDoCheque(const ClientDataSet *ds, const char *c) { return ds->fieldByName(QLatin1String(c))->asString().trimmed(); }
} // namespace

// Without a separate licence connection the branches are read through the billing one.
CompensacaoDeCheques::CompensacaoDeCheques(ListaDePagamento &lista, remote::ConnectionBroker *faturamento, data::ProviderConnection *licenca)
    : m_lista(lista), m_faturamento(faturamento), m_licenca(licenca ? licenca : faturamento)
{
    ClientDataSet_ContaCorrente = new ClientDataSet;
    ClientDataSet_ContaCorrente->setObjectName(QStringLiteral("ClientDataSet_ContaCorrente"));
    ClientDataSet_ContaCorrente->setRemoteServer(faturamento);
    ClientDataSet_ContaCorrente->setProviderName(QStringLiteral("DataSetProvider_Geral"));
    ClientDataSet_ContaCorrente->setCommandText(QLatin1String(sqlc::ContasDaCompensacao));
    // This dataset gets no server or provider: its rows arrive through setData, and changes to the
    // marks stay local.
    ClientDataSet_ChequesConsulta = new ClientDataSet;
    ClientDataSet_ChequesConsulta->setObjectName(QStringLiteral("ClientDataSet_ChequesConsulta"));
}

CompensacaoDeCheques::~CompensacaoDeCheques()
{
    delete ClientDataSet_ContaCorrente;
    delete ClientDataSet_ChequesConsulta;
}

QStringList CompensacaoDeCheques::carregaListas()
{
    // Closing first makes open fetch the accounts again, so a second call picks up changes.
    ClientDataSet_ContaCorrente->close();
    ClientDataSet_ContaCorrente->open();
    // pesquisa depends on the form of these entries: it compares the first one literally and takes
    // the first two characters of the others as the branch code, so "01 ABC" searches branch 01.
    QStringList filiais{QStringLiteral("TODAS FILIAIS")};
    ClientDataSet f;
    f.setRemoteServer(m_licenca);
    f.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    f.setCommandText(QLatin1String(sqlc::Filiais));
    f.open();
    for (f.first(); !f.eof(); f.next())
        filiais << textoDoCheque(&f, "Filial") + QLatin1Char(' ') + textoDoCheque(&f, "Sigla");
    return filiais;
}

// The mark exists just on this side, so it is added to a copy of the packet that was read. The
// field definition and one false per row are both appended at the end, which keeps values and
// columns aligned.
void carregaChequesComMarca(ClientDataSet *lista, ClientDataSet &lido)
{
    data::DataPacket p = lido.data();
    data::FieldDef marca;
    marca.name = QStringLiteral("Selecionado");
    marca.type = data::FieldType::Boolean;
    p.fields << marca;
    for (data::Row &r : p.rows)
        r << false;
    lista->close();
    // compensa filters this list by Situacao; a filter still on would hide rows of the new result.
    lista->setFiltered(false);
    lista->setData(std::move(p));
    lista->fieldByName(QStringLiteral("Valor"))->setDisplayFormat(QStringLiteral("#,##0.00"));
}

// Sets the same mark on every row in view and ends on the first one. It touches the mark column
// alone; the payables list is not changed here.
void marcaTodosOsCheques(ClientDataSet *l, bool sim)
{
    if (!l->active())
        return;
    shell::MostraProcessa(u8k("Aguarde pesquisando cheques!"), l->recordCount());
    for (l->first(); !l->eof(); l->next()) {
        l->edit();
        l->fieldByName(QStringLiteral("Selecionado"))->setAsBoolean(sim);
        l->post();
        // The progress window is asked for again at each step and may be null, so the marking goes
        // on without it.
        if (shell::TForm_Processa *w = shell::Form_Processa())
            w->stepIt();
    }
    shell::FechaProcessa();
    l->first();
}

void alternaMarcaDoCheque(ClientDataSet *l)
{
    if (!l->active() || l->isEmpty())
        return;
    l->edit();
    data::Field *m = l->fieldByName(QStringLiteral("Selecionado"));
    m->setAsBoolean(!m->asBoolean());
    l->post();
}

// Marks every row, or flips each one when inverte is true: a marked row then becomes unmarked and
// an unmarked one marked.
void marcaCadaCheque(ClientDataSet *l, bool inverte)
{
    if (!l->active() || l->isEmpty())
        return;
    // The loop moves the cursor, so the user's row is remembered and restored at the end.
    const int atual = l->recNo();
    for (l->first(); !l->eof(); l->next()) {
        l->edit();
        data::Field *m = l->fieldByName(QStringLiteral("Selecionado"));
        m->setAsBoolean(!inverte || !m->asBoolean());
        l->post();
    }
    l->setRecNo(atual);
}

void CompensacaoDeCheques::carrega(ClientDataSet &lido) { carregaChequesComMarca(ClientDataSet_ChequesConsulta, lido); }

// Replaces the cheques in the list with those that match and returns how many there are. The
// account is the current row of the accounts dataset, or an empty text when there is none.
int CompensacaoDeCheques::pesquisa(const Pesquisa &p)
{
    ClientDataSet lido;
    lido.setRemoteServer(m_faturamento);
    lido.setProviderName(QStringLiteral("DataSetProvider_Geral"));
    const bool todas = p.filial.trimmed() == QLatin1String("TODAS FILIAIS");
    // The branch condition goes between the base text and the ordering, and its parameter is set
    // further down under the same test, so text and parameters always agree.
    lido.setCommandText(QLatin1String(sqlc::ChequesDaCompensacao) + (todas ? QString() : QLatin1String(sqlc::ChequesDaCompensacaoFilial))
                        + QLatin1String(sqlc::ChequesDaCompensacaoOrdem));
    // An empty number goes as %, the wildcard of LIKE.
    lido.setParam(QStringLiteral("Cheque"), p.numero.trimmed().isEmpty() ? QStringLiteral("%") : p.numero.trimmed());
    lido.setParam(QStringLiteral("ContaBancaria"), ClientDataSet_ContaCorrente->active() && !ClientDataSet_ContaCorrente->isEmpty()
                                                       ? textoDoCheque(ClientDataSet_ContaCorrente, "CodigoDaConta")
                                                       : QString());
    // unticked: from the zero date up to the end of today
    lido.setParam(QStringLiteral("DataInicial"), QDateTime(p.periodo ? p.de : QDate(1899, 12, 30), QTime(0, 0)));
    // The upper limit is the last millisecond of the day, so a cheque timed 15:30 on the final
    // date is still included.
    lido.setParam(QStringLiteral("DataFinal"), QDateTime(p.periodo ? p.ate : p.hoje, QTime(23, 59, 59, 999)));
    lido.setParam(QStringLiteral("Situacao"), p.situacao.trimmed());
    if (!todas)
        lido.setParam(QStringLiteral("Filial"), p.filial.left(2));
    lido.open();
    carrega(lido);
    if (ClientDataSet_ChequesConsulta->isEmpty()) {
        ui::showMessage(u8k("Cheque(s) não Localizado (s)"));
        // Payables picked from an earlier search must not stay behind when the new one finds
        // nothing.
        m_lista.esvazia();
    }
    return ClientDataSet_ChequesConsulta->recordCount();
}

// Works in two ways: with no cheques loaded it asks the server for the number, otherwise it
// searches the loaded rows and marks the hit.
CompensacaoDeCheques::Localizacao CompensacaoDeCheques::localiza(const QString &numero)
{
    bool ok = false;
    const qint64 n = numero.trimmed().toLongLong(&ok);
    ClientDataSet *l = ClientDataSet_ChequesConsulta;
    const auto naoAchou = [this] {
        QApplication::beep();
        ui::messageBox(u8k("Cheque não Localizado!"), u8k("Atenção"));
        m_lista.esvazia();
        return Localizacao::NaoAchou;
    };
    if (!l->active() || l->isEmpty()) {
        // A text that is not a number is ignored without a query while the list is empty. With
        // cheques loaded the same text ends as not found, with beep and message.
        if (!ok)
            return Localizacao::Ignorada;
        ClientDataSet lido;
        lido.setRemoteServer(m_faturamento);
        lido.setProviderName(QStringLiteral("DataSetProvider_Geral"));
        lido.setCommandText(QLatin1String(sqlc::ChequeDaCompensacaoPorNumero));
        lido.setParam(QStringLiteral("Cheque"), n);
        lido.setParam(QStringLiteral("ContaBancaria"), ClientDataSet_ContaCorrente->active() && !ClientDataSet_ContaCorrente->isEmpty()
                                                           ? textoDoCheque(ClientDataSet_ContaCorrente, "CodigoDaConta")
                                                           : QString());
        lido.open();
        // A cheque fetched this way arrives unmarked, because loading sets each mark to false.
        carrega(lido);
        return l->isEmpty() ? naoAchou() : Localizacao::Achou;
    }
    for (l->first(); !l->eof(); l->next())
        if (ok && l->fieldByName(QStringLiteral("Cheque"))->asLargeInt() == n) {
            l->edit();
            l->fieldByName(QStringLiteral("Selecionado"))->setAsBoolean(true);
            l->post();
            return Localizacao::Achou;
        }
    return naoAchou();
}

// A click on the mark column flips the mark, and a click anywhere on the row moves its payable in
// or out of the payment list. That move depends on whether the payable is already there, not on
// the mark.
void CompensacaoDeCheques::clica(bool naMarca)
{
    ClientDataSet *l = ClientDataSet_ChequesConsulta;
    if (!l->active() || l->isEmpty())
        return;
    if (naMarca) {
        l->edit();
        data::Field *m = l->fieldByName(QStringLiteral("Selecionado"));
        m->setAsBoolean(!m->asBoolean());
        l->post();
    }
    // Branch, control and order together identify the payable behind the cheque.
    const QString fl = textoDoCheque(l, "Filial"), ct = textoDoCheque(l, "Controle"), ord = textoDoCheque(l, "Ordem");
    if (m_lista.temNaLista(fl, ct, ord))
        m_lista.retiraDaLista(fl, ct, ord);
    else
        m_lista.incluiDoCheque(fl, ct, ord);
}

void CompensacaoDeCheques::selecionaTodos(bool sim) { marcaTodosOsCheques(ClientDataSet_ChequesConsulta, sim); }

bool CompensacaoDeCheques::retira()
{
    ClientDataSet *l = ClientDataSet_ChequesConsulta;
    // The question comes last in the condition, so the user is asked just when there is a row to
    // remove.
    if (!l->active() || l->isEmpty() || !ui::askYesNo(u8k("Retira este Cheque da lista de Compensação? ")))
        return false;
    // Takes the row out of the local list; nothing is sent to the server.
    l->remove();
    return true;
}

// Looks at the current row alone; compensa applies the same state to the whole list through its
// filter.
bool CompensacaoDeCheques::podeCompensar() const
{
    const ClientDataSet *l = ClientDataSet_ChequesConsulta;
    return l->active() && !l->isEmpty() && l->fieldByName(QStringLiteral("Situacao"))->asString() == QLatin1String("CHEQUE IMPRESSO");
}

// motivo may be null and is written just on a refusal, with the server's message, or empty when
// the server answered false without an error.
CompensacaoDeCheques::Resultado CompensacaoDeCheques::compensa(const QDate &data, QString *motivo)
{
    ClientDataSet *ch = ClientDataSet_ChequesConsulta, *l = m_lista.ClientDataSet_DPPagar;
    if (!ch->active())
        return Resultado::Nada;
    ch->setFilter(QStringLiteral("Situacao='CHEQUE IMPRESSO'"));
    ch->setFiltered(true);
    if (ch->isEmpty()) {
        m_lista.esvazia();
        ui::showMessage(u8k("Não há Cheques a ser Compensados neste Consulta..."));
        return Resultado::Nada;
    }
    // Keeps the screen from following the cursor through each row while the amounts are copied.
    l->disableControls();
    for (l->first(); !l->eof(); l->next()) {
        if (textoDoCheque(l, "Marcada") != QLatin1String("SIM"))
            continue;
        l->edit();
        // Each amount entered is copied to its X counterpart before the dataset is sent, for
        // example ValorAPagar to XTotalAPagar; rows not marked SIM keep what they had.
        for (const auto &[de, para] : {std::pair{"SaldoAnterior", "XSaldoAnterior"}, std::pair{"ValorInformado", "XValorPrincipal"},
                                       std::pair{"Descontos", "XDescontos"}, std::pair{"Juros", "XJuros"}, std::pair{"ValorAPagar", "XTotalAPagar"}})
            l->fieldByName(QLatin1String(para))->setValue(l->fieldByName(QLatin1String(de))->value());
        l->post();
    }
    l->first();
    l->enableControls();
    if (!ui::askYesNo(u8k("Confirma a Compensação do(s) cheque(s) em ") + data.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('?')))
        return Resultado::Nada;
    QString recusa;
    bool ok = false;
    try {
        // The arguments are positional, so their order must stay as it is. The date goes as a
        // count of days from 30/12/1899, which makes 01/01/1900 the number 2.
        ok = m_faturamento->appServer()
                 .call(QStringLiteral("ContaPagar"),
                       {QStringLiteral("PAGAMENTO COM CHEQUE"), QString(), double(QDate(1899, 12, 30).daysTo(data)), QVariant::fromValue(l->data()),
                        shell::Config().Filial, QString(), QString(), QString(), 0, QVariant::fromValue(ch->data())})
                 .toBool();
    } catch (const std::exception &e) {
        // An exception and a plain false both end as a refusal; the exception also supplies the
        // text shown to the user.
        recusa = QString::fromUtf8(e.what());
    }
    // The filter comes off before the outcome is looked at, so after a refusal the user sees all
    // the cheques again, not just the printed ones.
    ch->setFiltered(false);
    if (!ok) {
        // a refusal keeps both lists, so the user sees what was not compensated and why
        if (motivo)
            *motivo = recusa;
        ui::showMessage(u8k("Compensação não efetuada.") + (recusa.isEmpty() ? QString() : QLatin1Char('\r') + recusa));
        return Resultado::Recusado;
    }
    // With the list closed, clica, retira and a second compensa do nothing until cheques are
    // loaded again.
    ch->close();
    m_lista.esvazia();
    return Resultado::Compensado;
}

} // namespace cv::finance::pagamento
