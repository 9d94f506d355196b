/*
 * Decides whether a bill or a pickup may go on a delivery list or a partner list, asks the user
 * when it already sits on another one, and stores the line. AdicaoNaRelacao makes the decisions
 * from the panel's current rows and puts further questions to ServidorDaAdicao;
 * ServidorDaAdicaoRemoto answers them through the inclusion server it owns or by its own queries
 * on one shared dataset. A delivery list line travels with the dataset's applyUpdates, so an
 * agreed move has to be registered before it. A partner line goes out in one remote call that
 * carries the agreement as an argument.
 */
#include "service/AdicaoNaRelacao.h"

#include "delivery/lists/ConsultasDaInclusao.h"
#include "delivery/lists/InclusaoRemota.h"
#include "platform/data/ClientDataSet.h"
#include "platform/remote/ConnectionBroker.h"
#include "platform/remote/RemoteCall.h"
#include "platform/ui/MessageSink.h"
#include "registers/Comum.h"
#include "service/Consultas.h"

namespace cv::service {

namespace {

using data::ClientDataSet;
using data::DataPacket;
using delivery::ListaDaInclusao;

// The message texts hold accents: read as Latin-1, the two UTF-8 bytes of "ã" would show as two
// characters.
QString ta(const char *t) { return QString::fromUtf8(t); }

// A column the packet lacks gives an empty text, the same as a blank value, so callers can't tell
// the two apart.
QString textoDa(const DataPacket &p, int linha, const char *campo)
{
    const int i = p.indexOf(QLatin1String(campo));
    return i < 0 ? QString() : p.rows.value(linha).value(i).toString().trimmed();
}

// Reads the current row; a null dataset or an absent column gives an empty text. The trimming
// matters because keys and situations are later compared with == against plain texts.
QString campo(const ClientDataSet *ds, const char *nome)
{
    const data::Field *f = ds ? ds->findField(QLatin1String(nome)) : nullptr;
    return f ? f->asString().trimmed() : QString();
}

// Runs one statement on a dataset that is reused from query to query. Closing and clearing the
// parameters first keeps the previous statement's values out of this one. The dataset stays open
// afterwards, until the next call closes it.
DataPacket le(ClientDataSet *ds, const char *sql, const QList<std::pair<const char *, QString>> &valores)
{
    ds->close();
    ds->params().clear();
    ds->setCommandText(QString::fromUtf8(sql));
    for (const auto &[nome, valor] : valores)
        ds->setParam(QLatin1String(nome), valor);
    ds->open();
    return ds->data();
}

// Whether a nested line set holds the item's key.
bool temLinha(ClientDataSet *linhas, const QString &filialLancamento, const QString &controle)
{
    // A missing or closed set, or one without both key columns, counts as not holding the item, so
    // the caller goes on to its later checks.
    if (!linhas || !linhas->active())
        return false;
    const data::Field *fl = linhas->findField(ta("FilialLancamento")), *ct = linhas->findField(ta("Controle"));
    if (!fl || !ct)
        return false;
    // Both parts of the key must match in the same row, compared as text: "01" and "1" are
    // different branches. Only the stored side is trimmed here, so callers pass texts already
    // trimmed, as campo returns them.
    for (int i = 0; i < linhas->recordCount(); ++i)
        if (linhas->valueAt(i, fl).toString().trimmed() == filialLancamento && linhas->valueAt(i, ct).toString().trimmed() == controle)
            return true;
    return false;
}

// Null when the list is closed or has no such column. temLinha and gravaLinha both accept that
// null, so callers pass the result on untested.
ClientDataSet *nivel(ClientDataSet *lista, const char *nome)
{
    data::Field *f = lista && lista->active() ? lista->findField(QLatin1String(nome)) : nullptr;
    return f ? f->nestedDataSet() : nullptr;
}

} // namespace

// The inclusion server is owned through m_inclusao; m_geral and m_operacional are plain pointers
// this class never deletes. The licence broker is handed on to the inclusion server and not kept
// here.
ServidorDaAdicaoRemoto::ServidorDaAdicaoRemoto(QObject *dono, remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca)
    : m_inclusao(std::make_unique<delivery::ServidorDaInclusaoRemoto>(dono, operacional, licenca)),
      m_geral(registers::novoDataSet(dono, "ClientDataSet_ColetaAdd", operacional, ta("DataSetProvider_Geral"))), m_operacional(operacional)
{
}

// Defined here and not in the header, where ServidorDaInclusaoRemoto is only declared: the
// unique_ptr needs the complete type to destroy it.
ServidorDaAdicaoRemoto::~ServidorDaAdicaoRemoto() = default;

QList<ListaDaInclusao> ServidorDaAdicaoRemoto::consultaRE(const QString &filialLancamento, const QString &controle)
{
    return m_inclusao->consultaRE(filialLancamento, controle);
}

bool ServidorDaAdicaoRemoto::consultaCnhEmbarque(const QString &filialLancamento, const QString &controle)
{
    return m_inclusao->consultaCnhEmbarque(filialLancamento, controle);
}

std::optional<delivery::EmbarqueDaInclusao> ServidorDaAdicaoRemoto::consultaCnhAEmb(const QString &filialLancamento, const QString &controle)
{
    return m_inclusao->consultaCnhAEmb(filialLancamento, controle);
}

// Besides 'C' and 'L', adicionaColeta passes 'P', for a pickup agreed to leave a partner list.
void ServidorDaAdicaoRemoto::concordaComMudanca(char tipo, const QString &filialLancamento, const QString &controle,
                                                const ListaDaInclusao &de)
{
    m_inclusao->concordaComMudanca(tipo, filialLancamento, controle, de);
}

QString ServidorDaAdicaoRemoto::cidadeDoConhecimento(const QString &filialLancamento, const QString &controle)
{
    const DataPacket p = le(m_geral, consultas::CidadeDoConhecimento, {{"FilialLancamento", filialLancamento}, {"Controle", controle}});
    if (p.rows.isEmpty())
        return {};
    // "Santos" and "SP" give "Santos-SP". With no row the result is empty, without the hyphen.
    return textoDa(p, 0, "Cidade") + u'-' + textoDa(p, 0, "Uf");
}

bool ServidorDaAdicaoRemoto::existeColeta(const QString &filialOrigem, const QString &coleta)
{
    return m_inclusao->existeColeta(filialOrigem, coleta);
}

std::optional<delivery::ColetaDaInclusao> ServidorDaAdicaoRemoto::leColeta(const QString &filialOrigem, const QString &coleta)
{
    const DataPacket p = le(m_geral, consultas::ColetaParaAdicao, {{"Filial", filialOrigem.trimmed()}, {"Coleta", coleta.trimmed()}});
    // No row is an ordinary answer, not an error: coletaLivre turns it into the same text as an
    // unregistered pickup.
    if (p.rows.isEmpty())
        return std::nullopt;
    return delivery::coletaDaInclusao(p);
}

std::optional<QString> ServidorDaAdicaoRemoto::ocorrenciaDaColeta(const QString &filialLancamento, const QString &controle)
{
    return m_inclusao->ocorrenciaDaColeta(filialLancamento, controle);
}

std::optional<ListaDaInclusao> ServidorDaAdicaoRemoto::listaDaColeta(const QString &filialLancamento, const QString &controle)
{
    return m_inclusao->listaDaColeta(filialLancamento, controle);
}

std::optional<ListaDaInclusao> ServidorDaAdicaoRemoto::parceriaDaColeta(const QString &filialLancamento, const QString &controle)
{
    const DataPacket p = le(m_geral, delivery::consulta::ParceriaDaColeta,
                            {{"FilialLancamento", filialLancamento.trimmed()}, {"Controle", controle.trimmed()}});
    if (p.rows.isEmpty())
        return std::nullopt;
    // Positional initialisation: the order has to follow the fields of ListaDaInclusao, with
    // NumeroRE taking the place of the delivery list's number. Only the first row is read.
    return ListaDaInclusao{textoDa(p, 0, "Filial"), textoDa(p, 0, "Serie"), textoDa(p, 0, "NumeroRE"), textoDa(p, 0, "Situacao")};
}

// Two kinds of refusal become one text: a false result gives the fixed sentence, a RemoteError
// gives its own message. Other exceptions pass through to the caller.
QString ServidorDaAdicaoRemoto::adicionaNaParceria(const LinhaDaParceria &l)
{
    try {
        // The remote method takes these by position, so the order is part of the call: the list's
        // number comes before its series, the reverse of the order in ListaDaInclusao.
        QList<remote::Arg> args{l.lista.filial, l.lista.numeroRE, l.lista.serie, l.coleta.filialLancamento, l.coleta.controle,
                                l.coleta.coleta, l.coleta.cnpjTransportadora, l.notaFiscal, l.coleta.volumes, l.coleta.peso};
        // The agreement is an eleventh argument, sent only after a Yes; otherwise the call has
        // ten.
        if (l.mover)
            args.append(ta("SIM"));
        if (!m_operacional->appServer().call(ta("AdicionaColetaREParceria"), args).toBool())
            return ta("Coleta não foi adicionada à RE Parceria");
    } catch (const data::RemoteError &e) {
        return e.message();
    }
    return {};
}

void ServidorDaAdicaoRemoto::preparaListas(const QString &filial)
{
    // The result is not looked at, and a RemoteError is not caught here, unlike in
    // adicionaNaParceria: it goes up to whoever asked for the reload.
    m_operacional->appServer().call(ta("ConsultaRelacaoDeEntregaNova"), {filial.trimmed(), ta("REC"), ta("AGUARDANDO IMPRESSAO"), ta("SI")});
}

void ServidorDaAdicaoRemoto::preparaParcerias(const QString &filial)
{
    m_operacional->appServer().call(ta("ConsultaREParceria"), {filial.trimmed(), QString(), QString(), ta("CA")});
}

// ---------------------------------------------------------------------------------------------

void AdicaoNaRelacao::recarregaListas(const QString &filial, const QString &manterRE)
{
    ClientDataSet *l = m_tela.listas;
    // Remembered so that gravaLinha can reopen the same branch's lists after a refused line.
    m_filialDasListas = filial.trimmed();
    l->close();
    // Has to run between close and open: it prepares on the server what the open then fetches.
    m_servidor.preparaListas(filial);
    l->open();
    // Matches the start of the number, ignoring case. When no list matches, nothing is reported.
    if (!manterRE.isEmpty())
        l->locate(ta("RelacaoDeEntrega"), manterRE, data::LocateOption::CaseInsensitive | data::LocateOption::PartialKey);
}

void AdicaoNaRelacao::recarregaParcerias()
{
    m_tela.parcerias->close();
    // Uses the session's branch, whatever branch the delivery lists were opened for.
    m_servidor.preparaParcerias(m_tela.filialDaSessao);
    m_tela.parcerias->open();
}

bool AdicaoNaRelacao::pare()
{
    // An empty std::function throws when called, so a panel that sets no focus action is simply
    // skipped.
    if (m_tela.focaColetas)
        m_tela.focaColetas();
    // False lets a stop be written as "return pare()". The success paths call it too, for the
    // focus alone, and drop the result.
    return false;
}

ColetaSelecionada AdicaoNaRelacao::coletaSelecionada() const
{
    const ClientDataSet *c = m_tela.coletas;
    // A missing column counts as 0, which differs from campo, where it gives an empty text.
    const auto numero = [c](const char *nome) {
        const data::Field *f = c ? c->findField(QLatin1String(nome)) : nullptr;
        return f ? f->value().toDouble() : 0.0;
    };
    // The order follows the fields of ColetaSelecionada. The volumes pass through a double and
    // int() cuts any fraction: 12.0 gives 12, 2.9 would give 2.
    return {campo(c, "FilialLancamento"), campo(c, "Controle"), campo(c, "Coleta"), campo(c, "CnpjTransportadora"),
            int(numero("Volumes")), numero("Peso")};
}

bool AdicaoNaRelacao::AdicionaNaRelacaoDeEntrega(bool areaDeEntregas)
{
    ClientDataSet *l = m_tela.listas;
    if (!l->active() || l->isEmpty()) {
        ui::showMessage(ta("Nenhuma Relação de Entrega aberta para esta Filial."));
        // A stop in the delivery area leaves the focus alone; only the pickup area sends it back
        // to the pickup grid.
        return areaDeEntregas ? false : pare();
    }
    // Copied before anything is stored, because the reload closes the dataset and its current row
    // with it.
    const QString numero = campo(l, "RelacaoDeEntrega");
    const bool feito = areaDeEntregas ? adicionaConhecimento(numero) : adicionaColeta(numero);
    if (!feito)
        return false;
    // Both sets are reopened because the new line may have taken a pickup off another delivery
    // list or off a partner list. The delivery lists come back for the session's branch, on the
    // list just added to.
    recarregaListas(m_tela.filialDaSessao, numero);
    recarregaParcerias();
    return true;
}

bool AdicaoNaRelacao::adicionaConhecimento(const QString &numero)
{
    ClientDataSet *l = m_tela.listas, *cnh = m_tela.conhecimentos;
    if (!cnh || !cnh->active() || cnh->isEmpty())
        return false;
    const QString fl = campo(cnh, "FilialLancamento"), controle = campo(cnh, "Controle");
    // Looks only at the lines already loaded, so a repeat on the same list is stopped before any
    // question to the server.
    if (temLinha(nivel(l, consultas::LinhasDeConhecimento), fl, controle)) {
        ui::showMessage(ta("Este Conhecimento já está nesta Relação de Entrega"));
        return false;
    }
    const QList<ListaDaInclusao> listas = m_servidor.consultaRE(fl, controle);
    // Only the last row counts. A bill on no list, or whose last situation is none of the three
    // below, goes straight on to the availability check.
    if (!listas.isEmpty()) {
        const ListaDaInclusao &ultima = listas.last();
        if (ultima.situacao == QLatin1String("AGUARDANDO IMPRESSAO")) {
            if (!ui::askYesNo(ta("Este Conhecimento já está na Relação de Entrega nº: ") + ultima.relacaoDeEntrega
                              + ta(". Deseja colocá-lo nesta Relação de Entrega? ")))
                return false;
            // the provider moves it when the new line is stored, in that one transaction
            m_servidor.concordaComMudanca('C', fl, controle, ultima);
        } else if (ultima.situacao == QLatin1String("DOCUMENTO IMPRESSO")) {
            // On a printed list the bill is taken as out for delivery unless this query answers
            // true; then it goes on as if it were free.
            if (!m_servidor.consultaCnhEmbarque(fl, controle)) {
                ui::showMessage(ta("Conhecimento já está EM ENTREGA na Filial ") + ultima.filial + ta(" Relação de Entrega ")
                                + ultima.relacaoDeEntrega);
                return false;
            }
        } else if (ultima.situacao == QLatin1String("BAIXADA")) {
            // A settled list blocks the bill only when there is no shipment waiting for it.
            if (!m_servidor.consultaCnhAEmb(fl, controle)) {
                ui::showMessage(ta("Nota Fiscal está na Relação de Entrega ") + ultima.relacaoDeEntrega + u'\r'
                                + ta("e a mesma já foi BAIXADA"));
                return false;
            }
        }
    }
    // Asked for every bill that gets this far, including those on no list, since the destination
    // branch is needed next.
    const std::optional<delivery::EmbarqueDaInclusao> emb = m_servidor.consultaCnhAEmb(fl, controle);
    if (!emb) {
        ui::showMessage(ta("Conhecimento não está Disponível para Embarque"));
        return false;
    }
    // The bill's destination must be the branch of the selected list, which is not compared with
    // the session's branch. campo has already trimmed the list's side.
    if (campo(l, "Filial") != emb->filialDestino.trimmed()) {
        ui::showMessage(ta("Conhecimento não está Disponível para Entrega nesta Filial"));
        return false;
    }
    // Fetched before gravaLinha appends the row, so a failing query can't interrupt a line half
    // filled.
    const QString cidade = m_servidor.cidadeDoConhecimento(fl, controle);
    // Capturing by reference holds because gravaLinha runs the lambda before it returns.
    return gravaLinha(consultas::LinhasDeConhecimento, [&](ClientDataSet &d) {
        d.fieldByName(ta("Filial"))->setValue(campo(l, "Filial"));
        d.fieldByName(ta("Serie"))->setValue(campo(l, "Serie"));
        d.fieldByName(ta("RelacaoDeEntrega"))->setValue(numero);
        d.fieldByName(ta("FilialLancamento"))->setValue(fl);
        d.fieldByName(ta("Controle"))->setValue(controle);
        d.fieldByName(ta("NotaFiscal"))->setValue(ta(".."));
        // Numbers are copied as values, not through campo, which would turn them into text.
        // fieldByName is used without a test, so these columns must exist.
        d.fieldByName(ta("Volumes"))->setValue(cnh->fieldByName(ta("Volumes"))->value());
        d.fieldByName(ta("Peso"))->setValue(cnh->fieldByName(ta("Peso"))->value());
        d.fieldByName(ta("ValorDaNota"))->setValue(cnh->fieldByName(ta("ValorDaNota"))->value());
        d.fieldByName(ta("FilialOrigem"))->setValue(campo(cnh, "FilialOrigem"));
        d.fieldByName(ta("SerieDoConhecimento"))->setValue(campo(cnh, "SerieDoConhecimento"));
        d.fieldByName(ta("Conhecimento"))->setValue(campo(cnh, "Conhecimento"));
        // The city is filled only where the nested set has that column.
        if (data::Field *c = d.findField(ta("Cidade")))
            c->setValue(cidade);
    });
}

std::optional<delivery::ColetaDaInclusao> AdicaoNaRelacao::coletaLivre(const ColetaSelecionada &sel, const QString &filialDaLista,
                                                                        const QString &fimDaOcorrencia)
{
    // Shows the text and returns nullopt, which converts to this method's optional, so each check
    // can refuse in one statement.
    const auto recusa = [](const QString &texto) {
        ui::showMessage(texto);
        return std::nullopt;
    };
    if (!m_servidor.existeColeta(sel.filialLancamento, sel.coleta))
        return recusa(ta("Coleta não Cadastrada!"));
    const std::optional<delivery::ColetaDaInclusao> col = m_servidor.leColeta(sel.filialLancamento, sel.coleta);
    // The existence check and this read are separate queries; a pickup that passes the first but
    // yields no row here is refused with the same text.
    if (!col)
        return recusa(ta("Coleta não Cadastrada!"));
    if (col->situacaoDaColeta == QLatin1String("CANCELADA"))
        return recusa(ta("Coleta não está Disponível... Coleta foi Cancelada!"));
    if (col->situacaoDaColeta == QLatin1String("COLETA EFETUADA"))
        return recusa(ta("Coleta já foi Efetuada!"));
    // Exact comparison of texts: a pickup goes only on a list of its own origin branch.
    if (filialDaLista != col->filialOrigem)
        return recusa(ta("Coleta indisponível para esta Filial!"));
    // Having an occurrence is enough to refuse, even one with blank text. The ending comes from
    // the caller, because the two paths word it differently: "Aguardando Solução! " here for a
    // delivery list, without the exclamation mark for a partner list.
    if (const std::optional<QString> o = m_servidor.ocorrenciaDaColeta(col->filialLancamento, col->controle))
        return recusa(ta("Coleta com Ocorrência ") + *o + fimDaOcorrencia);
    return col;
}

bool AdicaoNaRelacao::adicionaColeta(const QString &numero)
{
    ClientDataSet *l = m_tela.listas;
    if (!m_tela.coletas || !m_tela.coletas->active() || m_tela.coletas->isEmpty())
        return false;
    const ColetaSelecionada sel = coletaSelecionada();
    // Tested before the server is asked anything, since no answer could make a printed list accept
    // the pickup.
    if (campo(l, "Situacao") == QLatin1String("DOCUMENTO IMPRESSO")) {
        ui::showMessage(ta("Relação de Entrega já foi Impressa e") + u'\r' + ta("não poderá mais ser Alterada"));
        return pare();
    }
    if (temLinha(nivel(l, consultas::LinhasDeColeta), sel.filialLancamento, sel.controle)) {
        ui::showMessage(ta("Esta Coleta já está nesta Relação de Entrega"));
        return pare();
    }
    // From here on the keys and values come from the server's record, not from the grid row.
    const std::optional<delivery::ColetaDaInclusao> col = coletaLivre(sel, campo(l, "Filial"), ta(" Aguardando Solução! "));
    if (!col)
        return pare();
    // Only a list awaiting printing can give the pickup up. One in the situation "BAIXADA", for
    // example, ends the adding with its number and situation shown.
    if (const std::optional<ListaDaInclusao> outra = m_servidor.listaDaColeta(col->filialLancamento, col->controle)) {
        if (outra->situacao != QLatin1String("AGUARDANDO IMPRESSAO")) {
            ui::showMessage(ta("Esta Coleta já esta na Relação de Entrega nro ") + outra->relacaoDeEntrega + u' ' + u'\r'
                            + ta("na seguinte situação -> ") + u'(' + outra->situacao + u')' + ta(" e não pode mais ser alterado"));
            return pare();
        }
        if (!ui::askYesNo(ta("Esta Coleta já esta na Relação de Entrega nro: ") + outra->relacaoDeEntrega
                          + ta(". Deseja coloca-la nesta Relação de Entrega? ")))
            return pare();
        m_servidor.concordaComMudanca('L', col->filialLancamento, col->controle, *outra);
    }
    // Separate from the delivery list check above: a pickup found on both kinds of list brings two
    // questions, and both need a Yes.
    if (const std::optional<ListaDaInclusao> par = m_servidor.parceriaDaColeta(col->filialLancamento, col->controle)) {
        if (par->situacao != QLatin1String("ABERTA")) {
            ui::showMessage(ta("Esta Coleta já está na RE Parceria Nro.: ") + par->relacaoDeEntrega + u'\r' + ta("na seguinte situação -> ")
                            + u'(' + par->situacao + u')' + ta(" e não pode mais ser alterada!"));
            return pare();
        }
        if (!ui::askYesNo(ta("Esta Coleta já esta na RE Parceria Nro.: ") + par->relacaoDeEntrega
                          + ta(". Deseja coloca-la nesta Relação de Entrega? ")))
            return pare();
        // the list provider takes it off the partner list when the line is stored, so a refused
        // line leaves it where it was
        m_servidor.concordaComMudanca('P', col->filialLancamento, col->controle, *par);
    }
    // Weight, volumes and situation are those just read by leColeta, so a grid row gone stale
    // doesn't reach the list.
    const bool gravou = gravaLinha(consultas::LinhasDeColeta, [&](ClientDataSet &d) {
        d.fieldByName(ta("Filial"))->setValue(campo(l, "Filial"));
        d.fieldByName(ta("Serie"))->setValue(campo(l, "Serie"));
        d.fieldByName(ta("RelacaoDeEntrega"))->setValue(numero);
        d.fieldByName(ta("FilialLancamento"))->setValue(col->filialLancamento);
        d.fieldByName(ta("Controle"))->setValue(col->controle);
        d.fieldByName(ta("Coleta"))->setValue(col->coleta);
        d.fieldByName(ta("Peso"))->setValue(col->peso);
        d.fieldByName(ta("Volumes"))->setValue(col->volumes);
        d.fieldByName(ta("SituacaoDaColeta"))->setValue(col->situacaoDaColeta);
        // These three columns are optional in the nested set; the ones it lacks are skipped.
        for (auto [nome, valor] : {std::pair{"FilialOrigem", col->filialOrigem}, std::pair{"CnpjRemetente", col->cnpjRemetente},
                                   std::pair{"Remetente", col->razaoSocial}})
            if (data::Field *f = d.findField(QLatin1String(nome)))
                f->setValue(valor);
    });
    if (!gravou)
        return pare();
    ClientDataSet *c = m_tela.coletas;
    // Shows the new list number in the result row without a fresh search. mergeChangeLog folds the
    // edit into the base data, so it isn't left as a change waiting to be applied.
    if (data::Field *re = c->findField(ta("RelacaoDeEntrega"))) {
        c->edit();
        re->setValue(numero);
        c->post();
        c->mergeChangeLog();
    }
    pare();
    return true;
}

bool AdicaoNaRelacao::gravaLinha(const char *nome, const std::function<void(ClientDataSet &)> &preenche)
{
    ClientDataSet *l = m_tela.listas;
    ClientDataSet *linhas = nivel(l, nome);
    if (!linhas)
        return false;
    // Taken before the append and the possible reload, to return to the same list after a refusal.
    const QVariant manter = l->fieldByName(ta("RelacaoDeEntrega"))->value();
    linhas->append();
    preenche(*linhas);
    // The posted line becomes part of the outer list's pending changes, which is why the apply and
    // the cancel below are called on the list and not on the nested set.
    linhas->post();
    // nothing stored unless the whole line is; a refused row meets the reconcile dialog, and the
    // lists come back as the server holds them
    if (l->applyUpdates(0) == 0)
        return true;
    // Drops the refused line first; otherwise it would stay pending and could go out with the next
    // apply.
    l->cancelUpdates();
    recarregaListas(m_filialDasListas, manter.toString().trimmed());
    return false;
}

bool AdicaoNaRelacao::AdicionaColetaNaREParceria()
{
    ClientDataSet *p = m_tela.parcerias, *c = m_tela.coletas;
    if (!c || !c->active() || c->isEmpty() || !p || !p->active() || p->isEmpty())
        return false;
    const ColetaSelecionada sel = coletaSelecionada();
    // Copied out of the grid row because the partner set is closed and reopened further down,
    // while the branch and number are still needed after that.
    const ParceriaDaCentral lista{campo(p, "Filial"), campo(p, "NumeroRE"), campo(p, "Serie"), campo(p, "Situacao")};
    // Only "BAIXADA" stops the target list here; its other situations go on to the checks below.
    if (lista.situacao == QLatin1String("BAIXADA")) {
        ui::showMessage(ta("A RE Parceria já foi Baixada e não poderá mais ser alterada!"));
        return pare();
    }
    if (temLinha(nivel(p, consultas::LinhasDaParceria), sel.filialLancamento, sel.controle)) {
        ui::showMessage(ta("Esta Coleta já está nesta RE Parceria!"));
        return pare();
    }
    const std::optional<delivery::ColetaDaInclusao> col = coletaLivre(sel, lista.filial, ta(" Aguardando Solução "));
    if (!col)
        return pare();
    // One flag serves both questions below: a Yes to either sets it. concordaComMudanca has no
    // part in this path, as the agreement travels inside the call.
    bool mover = false;
    if (const std::optional<ListaDaInclusao> outra = m_servidor.listaDaColeta(col->filialLancamento, col->controle)) {
        if (outra->situacao != QLatin1String("AGUARDANDO IMPRESSAO")) {
            ui::showMessage(ta("Esta Coleta já está na Relação de Entrega Nro.: ") + outra->relacaoDeEntrega + u'\r'
                            + ta("na seguinte situação -> ") + u'(' + outra->situacao + u')' + ta(" e não pode mais ser alterada!"));
            return pare();
        }
        if (!ui::askYesNo(ta("Esta Coleta já esta na Relação de Entrega Nro.: ") + outra->relacaoDeEntrega
                          + ta(". Deseja coloca-la nesta RE Parceria? ")))
            return pare();
        mover = true;
    }
    if (const std::optional<ListaDaInclusao> par = m_servidor.parceriaDaColeta(col->filialLancamento, col->controle)) {
        if (par->situacao != QLatin1String("ABERTA")) {
            ui::showMessage(ta("Esta Coleta já está na RE Parceria Nro.: ") + par->relacaoDeEntrega + u'\r' + ta("na seguinte situação -> ")
                            + u'(' + par->situacao + u')' + ta(" e não pode mais ser alterada!"));
            return pare();
        }
        if (!ui::askYesNo(ta("Esta Coleta já está na RE Parceria Nro.: ") + par->relacaoDeEntrega + ta(". Deseja coloca-la nesta RE Parceria? ")))
            return pare();
        mover = true;
    }
    // a Yes moves it in the adding's own transaction: never left on no list when the adding fails
    const QString recusa = m_servidor.adicionaNaParceria({lista, sel, sel.coleta, mover});
    // Nothing was changed locally before the call, so a refusal needs no cancel and no reload,
    // only its text.
    if (!recusa.isEmpty()) {
        ui::showMessage(recusa);
        return pare();
    }
    pare();
    if (data::Field *re = c->findField(ta("RelacaoDeEntrega"))) {
        c->edit();
        re->setValue(lista.numeroRE);
        c->post();
        c->mergeChangeLog();
    }
    // Built in the order of the field names used in the locate below; the two have to stay in
    // step.
    const QVariantList chaveDaColeta{sel.filialLancamento, sel.controle};
    recarregaParcerias();
    // a pickup moved off an open list leaves it in the same transaction: that list shows it no more
    if (mover && m_tela.listas->active())
        recarregaListas(m_filialDasListas, campo(m_tela.listas, "RelacaoDeEntrega"));
    // Puts the pickup grid back on the row just added, so that the selection survives the reloads.
    c->locate(ta("FilialLancamento;Controle"), chaveDaColeta);
    // Reopening lost the partner list's position. Branch and number are searched together, since
    // the number alone isn't taken as the key.
    p->locate(ta("Filial;NumeroRE"), QVariantList{lista.filial, lista.numeroRE});
    return true;
}

} // namespace cv::service
