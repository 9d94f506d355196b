/*
 * Decides whether a bill or a pickup may join the delivery list being edited, and returns the row
 * to add or nothing. Each entry point normalises the typed key, looks it up through the server
 * interface and runs its checks in a fixed order; the first refusal ends the run, usually after a
 * message. The list passed in is only read, so adding the row is left to the caller. The server,
 * however, may already have been told of a move or made a bill available before a later check
 * refuses. The free functions at the end hold the rule and the texts for removal.
 */
#include "delivery/lists/InclusaoNaRelacao.h"

#include "delivery/Instalacao.h"
#include "delivery/lists/RegrasRelacaoDeEntrega.h"
#include "platform/text/DateFormat.h"

namespace cv::delivery {

namespace {

QString u8(const char *t) { return QString::fromUtf8(t); }

// Compares the parsed status and not the text, so the tests for list status all rest on the one
// mapping in situacaoDaRE().
bool eh(const QString &situacao, SituacaoDaRE s) { return situacaoDaRE(situacao) == s; }

// Keeps the rows with a boarding control, in their original order. Three rows with the controls
// "15", "" and "  " leave only the first.
QList<NotaDaInclusao> comEmbarque(const QList<NotaDaInclusao> &notas)
{
    QList<NotaDaInclusao> r;
    for (const NotaDaInclusao &n : notas)
        if (!n.controleEmb.trimmed().isEmpty())
            r.append(n);
    return r;
}

// The values are matched to the row's fields by position, so this order must follow the
// declaration of LinhaDeConhecimento. The invoice comes as a separate argument because the paths
// by bill have none to give.
LinhaDeConhecimento linhaDo(const ConhecimentoDaInclusao &c, const QString &notaFiscal)
{
    return {c.filialLancamento, c.controle, notaFiscal, c.filialOrigem, c.serieDoConhecimento, c.conhecimento,
            c.volumes, c.peso, c.valorDaNota};
}

} // namespace

// Turns typed digits into the fixed-width form used as a key: with width 8, " 123 " gives
// "00000123". Blank input, "12A" or nine digits give nothing, and the caller chooses the message.
std::optional<QString> numeroComZeros(const QString &digitado, int largura)
{
    const QString t = digitado.trimmed();
    if (t.isEmpty() || t.size() > largura)
        return std::nullopt;
    // isDigit() also accepts digits of other scripts; the limit of 127 leaves only 0 to 9.
    for (QChar ch : t)
        if (!ch.isDigit() || ch.unicode() > 127)
            return std::nullopt;
    return t.rightJustified(largura, QLatin1Char('0'));
}

InclusaoNaRelacao::InclusaoNaRelacao(ServidorDaInclusao &servidor, ConversaDaInclusao &conversa, AmbienteDaInclusao ambiente)
    : m_servidor(servidor), m_conversa(conversa), m_ambiente(std::move(ambiente))
{
}

// Both parts of the key must match: controle "15" of branch "01" is not the same bill as "15" of
// branch "02". Each side is trimmed, so blank padding does not hide a duplicate.
bool InclusaoNaRelacao::naLista(const ListaEmInclusao &lista, const QString &filialLancamento, const QString &controle) const
{
    for (const auto &[fl, ct] : lista.conhecimentos)
        if (fl.trimmed() == filialLancamento.trimmed() && ct.trimmed() == controle.trimmed())
            return true;
    return false;
}

// The trip is described by up to 50 characters of historico, starting after the first ten; a
// shorter historico leaves that part of the message empty.
QString InclusaoNaRelacao::viagem(const QString &numero, const EmbarqueDaInclusao &e) const
{
    return u8("Nota Fiscal ") + numero.trimmed() + u8(" Embarcou na ") + e.historico.mid(10, 50) + u'\n'
           + u8("Este Manifesto deverá ser Recebido para que o Sistema Disponibilise as Notas para Entrega na sua Filial.") + u'\n'
           + u8("Esta Nota Fiscal não poderá entrar nesta Relação de Entrega até que o Manifesto seja Recebido.");
}

// ---------------------------------------------------------------------------------------------
// By invoice number.

std::optional<LinhaDeConhecimento> InclusaoNaRelacao::porNota(const ListaEmInclusao &lista, const QString &notaFiscal)
{
    // A blank number ends the run without a message, as in the other entry points.
    const QString numero = notaFiscal.trimmed();
    if (numero.isEmpty())
        return std::nullopt;
    // The same invoice number can come back on several bills, hence a list and the choice further
    // down.
    const QList<NotaDaInclusao> todas = m_servidor.consultaNota(numero, QString(), QStringLiteral("N"));
    if (todas.isEmpty()) {
        m_conversa.avisa(u8("Nota Fiscal não Cadastrada"));
        return std::nullopt;
    }
    // Only the rows with a boarding control can go on; the others are explained by the branch
    // below.
    QList<NotaDaInclusao> livres = comEmbarque(todas);
    if (livres.isEmpty()) {
        // A pending occurrence is reported first, because its message tells the user on which list
        // it was recorded and what has to be solved. Only without one is the invoice queried a
        // second time.
        if (const auto o = m_servidor.ocorrenciaDaNota(numero)) {
            m_conversa.avisa(u8("Nota Fiscal ") + numero + u8(" não está Disponível para Embarque, nota com Ocorrência (")
                             + o->descricao.trimmed() + u8(")") + u'\n' + u8("Aguardando Solução, Cadastrada em ")
                             + text::dateTimeToStr(o->data) + u8(" na Relação de Entrega número ") + o->lista.filial.trimmed()
                             + u'-' + o->lista.serie.trimmed() + u'-' + o->lista.relacaoDeEntrega.trimmed() + u'\n'
                             + u8("OBS: Primeiro deverá ser Solucionado esta Ocorrência para que esta Nota possa ser Incluida em uma")
                             + u'\n' + u8("RE, para maiores Informaçãoes sobre esta Nota Fiscal, Consulte a Nota Fiscal"));
            return std::nullopt;
        }
        // the bills on a list come back with their boarding control, so the checks say why
        const QList<NotaDaInclusao> explicadas = comEmbarque(m_servidor.consultaNota(numero, QString(), QStringLiteral("F")));
        if (explicadas.isEmpty()) {
            m_conversa.avisa(u8("Nota Fiscal não está Disponível para Embarque"));
            return std::nullopt;
        }
        // This is not always a refusal: if the bill's last list still awaits printing and the user
        // agrees to the move, checaNota() can go on and return a row.
        return checaNota(lista, explicadas.first(), numero);
    }
    if (livres.size() == 1)
        return checaNota(lista, livres.first(), numero);
    // With several candidates the user picks the bill. Cancelling, or a choice whose second part
    // is blank, ends the run without a message.
    const auto escolhido = m_conversa.escolheConhecimento(numero);
    if (!escolhido || escolhido->second.trimmed().isEmpty())
        return std::nullopt;
    // The chosen pair is queried anew in mode "C", so the checks below work on rows of that bill
    // alone, again without those lacking a boarding control.
    const QList<NotaDaInclusao> doConhecimento =
        comEmbarque(m_servidor.consultaNota(escolhido->first, escolhido->second, QStringLiteral("C")));
    if (doConhecimento.isEmpty()) {
        m_conversa.avisa(u8("Nota Fiscal não está Disponível para Embarque"));
        return std::nullopt;
    }
    // the row of the typed invoice among the bill's invoices
    for (const NotaDaInclusao &n : doConhecimento)
        if (n.notaFiscal.trimmed() == numero)
            return checaNota(lista, n, numero);
    // No row has exactly the typed number; typed "123" and stored "000123", for example, are not
    // equal as text. The bill is still the one chosen, so its first row is used, and the result
    // then carries that row's invoice number.
    return checaNota(lista, doConhecimento.first(), numero);
}

std::optional<LinhaDeConhecimento> InclusaoNaRelacao::checaNota(const ListaEmInclusao &lista, const NotaDaInclusao &nota,
                                                                const QString &digitado)
{
    // The duplicate test comes first: it needs only the list in memory, and no move should be
    // offered for a bill that is already here.
    if (naLista(lista, nota.filialLancamento, nota.controle)) {
        m_conversa.avisa(u8("Esta Nota Fiscal já está nesta Relação de Entrega"));
        return std::nullopt;
    }
    const QList<ListaDaInclusao> listas = m_servidor.consultaRE(nota.filialLancamento, nota.controle);
    if (!listas.isEmpty()) {
        // Only the last list returned decides, so the order in which consultaRE() delivers them
        // matters.
        const ListaDaInclusao &ultima = listas.last();
        if (eh(ultima.situacao, SituacaoDaRE::AguardandoImpressao)) {
            if (!m_conversa.pergunta(u8("Esta Nota Fiscal já está na Relação de Entrega nº: ") + ultima.relacaoDeEntrega.trimmed()
                                     + u8(". Deseja colocá-la nesta Relação de Entrega? ")))
                return std::nullopt;
            // 'C' marks the key as a bill's. The agreement is sent at once, ahead of the
            // availability, trip and branch checks below.
            m_servidor.concordaComMudanca('C', nota.filialLancamento, nota.controle, ultima);
        } else if (eh(ultima.situacao, SituacaoDaRE::DocumentoImpresso)) {
            // On a printed list the bill counts as out for delivery, unless consultaCnhEmbarque()
            // finds it.
            if (!m_servidor.consultaCnhEmbarque(nota.filialLancamento, nota.controle)) {
                m_conversa.avisa(u8("Nota Fiscal já está EM ENTREGA na Filial ") + ultima.filial.trimmed() + u8(" Relação de Entrega ")
                                 + ultima.relacaoDeEntrega.trimmed());
                return std::nullopt;
            }
        } else if (eh(ultima.situacao, SituacaoDaRE::Baixada)) {
            const auto o = m_servidor.ultimaOcorrencia(nota.filialLancamento, nota.controle);
            // On a closed list an occurrence awaiting solution blocks the invoice even if it is
            // available for boarding. An occurrence in another situation does not block;
            // availability then decides.
            if (o && o->situacao.trimmed() == QLatin1String("AGUARDANDO SOLUCAO")) {
                m_conversa.avisa(u8("Nota Fiscal ") + digitado.trimmed() + u8(" está Bloqueada pelo Sistema devido a Ocorrência ")
                                 + o->descricao.trimmed() + u8(" em ") + text::dateTimeToStr(o->data) + u8(" Aguardando Solução..."));
                return std::nullopt;
            }
            if (!m_servidor.consultaCnhAEmb(nota.filialLancamento, nota.controle)) {
                m_conversa.avisa(u8("Nota Fiscal está na Relação de Entrega ") + ultima.relacaoDeEntrega.trimmed() + u'\n'
                                 + u8("e a mesma já foi BAIXADA"));
                return std::nullopt;
            }
        }
    }
    // Common to all the cases that got this far, with or without a previous list. The record is
    // needed even where availability was already tested, because the trip and branch checks read
    // it.
    const auto emb = m_servidor.consultaCnhAEmb(nota.filialLancamento, nota.controle);
    if (!emb) {
        m_conversa.avisa(u8("Nota Fiscal não está Disponível para Embarque"));
        return std::nullopt;
    }
    if (emb->situacao.trimmed() == QLatin1String("EM VIAGEM")) {
        m_conversa.avisa(viagem(digitado, *emb));
        return std::nullopt;
    }
    // The bill must be at the session's branch, with two exceptions: a destination of "FR", or an
    // installation that accepts invoices of other branches. In session "01", a bill now at "02"
    // with destination "03" is refused; with destination "FR" it passes.
    if (emb->filialDestino.trimmed() != QLatin1String("FR") && !instalacao::notaDeOutraFilialNaRelacao(m_ambiente.nomeFantasia)
        && emb->filialAtual.trimmed() != m_ambiente.filialDaSessao.trimmed()) {
        m_conversa.avisa(u8("Nota Fiscal não Pertence a esta Filial...") + u'\n' + u8("A Nota Fiscal pertence à Filial ")
                         + emb->filialAtual.trimmed());
        return std::nullopt;
    }
    // Read last, so only an accepted invoice costs this call. The volumes, weight and value of the
    // row come from this record, not from nota.
    const auto c = m_servidor.leConhecimento(nota.filialLancamento, nota.controle);
    if (!c) {
        m_conversa.avisa(u8("Conhecimento não Cadastrado"));
        return std::nullopt;
    }
    return linhaDo(*c, nota.notaFiscal.trimmed());
}

// ---------------------------------------------------------------------------------------------
// By bill number.

bool InclusaoNaRelacao::outraListaDoConhecimento(const ConhecimentoDaInclusao &c)
{
    // Answers true when the bill may go on: it is on no list, the user agreed to move it, the
    // server still finds it for boarding, or the last list has a status not handled here. On false
    // the user has already been told or has said No. As in checaNota(), only the last list counts.
    const QList<ListaDaInclusao> listas = m_servidor.consultaRE(c.filialLancamento, c.controle);
    if (listas.isEmpty())
        return true;
    const ListaDaInclusao &ultima = listas.last();
    if (eh(ultima.situacao, SituacaoDaRE::AguardandoImpressao)) {
        if (!m_conversa.pergunta(u8("Este Conhecimento já está na Relação de Entrega nº: ") + ultima.relacaoDeEntrega.trimmed()
                                 + u8(". Deseja colocá-lo nesta Relação de Entrega? ")))
            return false;
        // Sent before the caller's own checks, which can still refuse the bill.
        m_servidor.concordaComMudanca('C', c.filialLancamento, c.controle, ultima);
    } else if (eh(ultima.situacao, SituacaoDaRE::DocumentoImpresso)) {
        if (!m_servidor.consultaCnhEmbarque(c.filialLancamento, c.controle)) {
            m_conversa.avisa(u8("Conhecimento já está EM ENTREGA na Filial ") + ultima.filial.trimmed() + u8(" Relação de Entrega ")
                             + ultima.relacaoDeEntrega.trimmed());
            return false;
        }
    } else if (eh(ultima.situacao, SituacaoDaRE::Baixada)) {
        // no occurrence test on the bill paths
        if (!m_servidor.consultaCnhAEmb(c.filialLancamento, c.controle)) {
            m_conversa.avisa(u8("Nota Fiscal está na Relação de Entrega ") + ultima.relacaoDeEntrega.trimmed() + u'\n'
                             + u8("e a mesma já foi BAIXADA"));
            return false;
        }
    }
    return true;
}

std::optional<LinhaDeConhecimento> InclusaoNaRelacao::porConhecimento(const ListaEmInclusao &lista, const QString &filialOrigem,
                                                                      const QString &serie, const QString &numero)
{
    if (numero.trimmed().isEmpty())
        return std::nullopt;
    // The lookup needs all eight digits, so "123" is searched as "00000123". Letters and more than
    // eight digits get the same message.
    const std::optional<QString> n = numeroComZeros(numero, 8);
    if (!n) {
        m_conversa.avisa(u8("Digite somente Número..."));
        return std::nullopt;
    }
    const auto c = m_servidor.consultaCnh(filialOrigem.trimmed(), serie.trimmed(), *n);
    if (!c) {
        m_conversa.avisa(u8("Conhecimento não Cadastrado"));
        return std::nullopt;
    }
    // Both paths test duplicates, other lists, availability and the trip; the client's one also
    // compares the vehicle's plate.
    return m_ambiente.telaDoCliente ? conhecimentoDoCliente(lista, *c) : checaConhecimentoBase(lista, *c);
}

bool InclusaoNaRelacao::disponibiliza(const ConhecimentoDaInclusao &c)
{
    // Offers to release a bill that is no longer available. True only says that the server
    // accepted; the caller has to run its checks again, since the bill's state has changed. On
    // failure the server's own reason in motivo is shown.
    if (!m_conversa.pergunta(u8("Este Conhecimento não esta mais Disponível para Entrega") + u'\n'
                             + u8("Deseja torna-lo Disponível e Incluir nesta Relação de Entrega?")))
        return false;
    QString motivo;
    if (!m_servidor.tornaDisponivel(c.filialLancamento, c.controle, motivo)) {
        m_conversa.avisa(motivo);
        return false;
    }
    return true;
}

std::optional<LinhaDeConhecimento> InclusaoNaRelacao::checaConhecimentoBase(const ListaEmInclusao &lista,
                                                                            const ConhecimentoDaInclusao &c)
{
    // Outside the loop because lista does not change between the passes.
    if (naLista(lista, c.filialLancamento, c.controle)) {
        m_conversa.avisa(u8("Este Conhecimento já está nesta Relação de Entrega"));
        return std::nullopt;
    }
    // made available again, the bill goes through the checks once more (once)
    for (int vez = 0; vez < 2; ++vez) {
        // If the bill is unavailable and the user agrees to release it, the second pass reads its
        // lists and availability afresh. If it is still missing then, vez is 1 and the run ends
        // without offering the release again.
        if (!outraListaDoConhecimento(c))
            return std::nullopt;
        const auto emb = m_servidor.consultaCnhAEmb(c.filialLancamento, c.controle);
        if (emb) {
            // the server refuses a travelling bill on every path: said here first
            if (emb->situacao.trimmed() == QLatin1String("EM VIAGEM")) {
                m_conversa.avisa(viagem(c.conhecimento, *emb));
                return std::nullopt;
            }
            // A bill enters as a whole, so the invoice field gets ".." instead of a number.
            return linhaDo(c, QStringLiteral(".."));
        }
        if (vez > 0 || !disponibiliza(c))
            return std::nullopt;
    }
    // The second pass always returns from inside the loop; this line only gives the function a
    // value on its formal last path.
    return std::nullopt;
}

std::optional<LinhaDeConhecimento> InclusaoNaRelacao::conhecimentoDoCliente(const ListaEmInclusao &lista,
                                                                            const ConhecimentoDaInclusao &c)
{
    // Two passes as in checaConhecimentoBase(): the second happens only after a successful
    // release. porLoja() also ends here, whatever telaDoCliente says.
    for (int vez = 0; vez < 2; ++vez) {
        if (naLista(lista, c.filialLancamento, c.controle)) {
            m_conversa.avisa(u8("Este Conhecimento já está nesta Relação de Entrega"));
            return std::nullopt;
        }
        if (!outraListaDoConhecimento(c))
            return std::nullopt;
        const auto emb = m_servidor.consultaCnhAEmb(c.filialLancamento, c.controle);
        if (!emb) {
            if (vez > 0 || !disponibiliza(c))
                return std::nullopt;
            continue;
        }
        if (emb->situacao.trimmed() == QLatin1String("EM VIAGEM")) {
            m_conversa.avisa(viagem(c.conhecimento, *emb));
            return std::nullopt;
        }
        // The plates are compared only under automatic payment, trimmed but sensitive to case. The
        // question is the last operand, so it appears only when they differ: "ABC1234" against
        // "ABC1235" asks, and Yes lets the bill in.
        if (m_ambiente.pagamentoAutomatico && lista.placa.trimmed() != c.placaDoVeiculo.trimmed()
            && !m_conversa.pergunta(u8("A Placa atual do Conhecimento é ") + c.placaDoVeiculo.trimmed() + u'\n'
                                    + u8("O Veículo que você esta usando é o ") + lista.placa.trimmed() + u'\n'
                                    + u8("O Sistema não permitirá que você coloque esta Conhecimento devido a divergência de Placa!")
                                    + u'\n' + u8("Continua mesmo assim?")))
            return std::nullopt;
        return linhaDo(c, QStringLiteral(".."));
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// By a campaign's store.

std::optional<LinhaDeConhecimento> InclusaoNaRelacao::porLoja(const ListaEmInclusao &lista, const QString &filialDaCampanha,
                                                              const QString &campanha, const QString &loja, bool soNumeros)
{
    if (loja.trimmed().isEmpty())
        return std::nullopt;
    // Store numbers are not always numeric. With soNumeros, "45" becomes "0000000045" and letters
    // are refused; otherwise the trimmed text is searched as typed.
    QString numero = loja.trimmed();
    if (soNumeros) {
        const std::optional<QString> n = numeroComZeros(numero, 10);
        if (!n) {
            m_conversa.avisa(u8("Digite somente Número..."));
            return std::nullopt;
        }
        numero = *n;
    }
    const QStringList clientes = m_servidor.clientesDaLoja(numero);
    if (clientes.isEmpty()) {
        m_conversa.avisa(u8("Loja não Cadastrada..."));
        return std::nullopt;
    }
    QString cnpj = clientes.first();
    // One store number can belong to several clients. A single one is taken without asking; for
    // more, the campaign's bandeira is fetched and handed to the chooser, and cancelling ends the
    // run without a message.
    if (clientes.size() > 1) {
        const QString bandeira = m_servidor.bandeiraDaCampanha(filialDaCampanha.trimmed(), campanha.trimmed());
        const auto escolhida = m_conversa.escolheLoja(numero, bandeira);
        if (!escolhida)
            return std::nullopt;
        cnpj = *escolhida;
    }
    const QList<ConhecimentoDaInclusao> cnh = m_servidor.conhecimentosDaLoja(filialDaCampanha.trimmed(), campanha.trimmed(), cnpj.trimmed());
    if (cnh.isEmpty()) {
        m_conversa.avisa(u8("Protocolo não Cadastrado"));
        return std::nullopt;
    }
    // Only the first bill returned for the store goes through the checks, so the server's order
    // decides which one is added.
    return conhecimentoDoCliente(lista, cnh.first());
}

// ---------------------------------------------------------------------------------------------
// Pickups.

std::optional<LinhaDeColeta> InclusaoNaRelacao::porColeta(const ListaEmInclusao &lista, const QString &filialOrigem,
                                                          const QString &numero)
{
    if (numero.trimmed().isEmpty())
        return std::nullopt;
    // Tested before the number is even validated: a printed list takes no more pickups unless
    // impressaAberta allows it.
    if (eh(lista.situacao, SituacaoDaRE::DocumentoImpresso) && !m_ambiente.impressaAberta) {
        m_conversa.avisa(u8("Relação de Entrega já foi Impressa e") + u'\n' + u8("não poderá mais ser Alterada"));
        return std::nullopt;
    }
    const std::optional<QString> n = numeroComZeros(numero, 8);
    if (!n) {
        m_conversa.avisa(u8("Digite somente Número..."));
        return std::nullopt;
    }
    // The typed number is already padded here, so "123" matches a held "00000123". This is the
    // only duplicate test for pickups, which is why coletaBase() and coletaDoCliente() leave their
    // list parameter unnamed.
    for (const auto &[fo, col] : lista.coletas)
        if (fo.trimmed() == filialOrigem.trimmed() && col.trimmed() == *n) {
            m_conversa.avisa(u8("Esta Coleta já está nesta Relação de Entrega"));
            return std::nullopt;
        }
    if (!m_servidor.existeColeta(filialOrigem.trimmed(), *n)) {
        m_conversa.avisa(u8("Coleta não Cadastrada!"));
        return std::nullopt;
    }
    // Both paths receive the trimmed branch and the padded number, and use them as they are.
    return m_ambiente.telaDoCliente ? coletaDoCliente(lista, filialOrigem.trimmed(), *n) : coletaBase(lista, filialOrigem.trimmed(), *n);
}

namespace {

// Cancelled, collected, another branch's: the first refusals of both pickup paths.
bool coletaRecusada(ConversaDaInclusao &conversa, const ColetaDaInclusao &c, const QString &filialDaSessao)
{
    // The situation is tested before the branch, so a cancelled pickup of another branch is
    // reported as cancelled.
    const QString s = c.situacaoDaColeta.trimmed();
    if (s == QLatin1String("CANCELADA")) {
        conversa.avisa(u8("Coleta não esta Disponível... Coleta foi Cancelada!"));
        return true;
    }
    if (s == QLatin1String("COLETA EFETUADA")) {
        conversa.avisa(u8("Coleta já foi Efetuada!"));
        return true;
    }
    if (c.filialOrigem.trimmed() != filialDaSessao.trimmed()) {
        conversa.avisa(u8("Coleta não esta dispocível para esta Filial!"));
        return true;
    }
    return false;
}

// The pickup found and not refused by the first checks, or none (said).
std::optional<ColetaDaInclusao> coletaAceita(ConversaDaInclusao &conversa, const std::optional<ColetaDaInclusao> &c,
                                             const QString &filialDaSessao)
{
    // The pickup is read by a separate call after existeColeta(), so an empty result has to be
    // handled here too.
    if (!c) {
        conversa.avisa(u8("Coleta não Cadastrada!"));
        return std::nullopt;
    }
    if (coletaRecusada(conversa, *c, filialDaSessao))
        return std::nullopt;
    return c;
}

// Moving the pickup from the open list that holds it: asked, and on Yes agreed with the server.
bool mudaColetaDeLista(ServidorDaInclusao &servidor, ConversaDaInclusao &conversa, const ColetaDaInclusao &c,
                       const ListaDaInclusao &de)
{
    if (!conversa.pergunta(u8("Esta Coleta já esta na Relação de Entrega nº: ") + de.relacaoDeEntrega.trimmed()
                           + u8(". Deseja coloca-lo nesta Relação de Entrega? ")))
        return false;
    // 'L' marks the key as a pickup's, where the paths by bill send 'C'.
    servidor.concordaComMudanca('L', c.filialLancamento, c.controle, de);
    return true;
}

// Matched by position as in linhaDo(), so the order must follow the fields of LinhaDeColeta.
LinhaDeColeta linhaDaColeta(const ColetaDaInclusao &c)
{
    return {c.filialLancamento, c.controle, c.filialOrigem, c.coleta, c.cnpjRemetente, c.razaoSocial, c.situacaoDaColeta,
            c.peso, c.volumes};
}

} // namespace

std::optional<LinhaDeColeta> InclusaoNaRelacao::coletaBase(const ListaEmInclusao &, const QString &filialOrigem,
                                                           const QString &numero)
{
    const auto c = coletaAceita(m_conversa, m_servidor.leColeta(filialOrigem, numero), m_ambiente.filialDaSessao);
    if (!c)
        return std::nullopt;
    // A pending occurrence refuses the pickup before any question about moving it, so no agreement
    // is sent for one that cannot enter.
    if (const auto o = m_servidor.ocorrenciaDaColeta(c->filialLancamento, c->controle)) {
        m_conversa.avisa(u8("Coleta com Ocorrência ") + *o + u8(" Aguardando Solução "));
        return std::nullopt;
    }
    if (const auto outra = m_servidor.listaDaColeta(c->filialLancamento, c->controle)) {
        // Stricter than the paths by bill: any status other than awaiting printing refuses, and
        // the message quotes the status text as stored.
        if (!eh(outra->situacao, SituacaoDaRE::AguardandoImpressao)) {
            m_conversa.avisa(u8("Esta Coleta já esta na Relação de Entrega nº ") + outra->relacaoDeEntrega.trimmed() + u8(" ") + u'\n'
                             + u8("na seguinte situação -> ") + u8("(") + outra->situacao.trimmed() + u8(")")
                             + u8(" e não pode mais ser alterado"));
            return std::nullopt;
        }
        if (!mudaColetaDeLista(m_servidor, m_conversa, *c, *outra))
            return std::nullopt;
    }
    return linhaDaColeta(*c);
}

std::optional<LinhaDeColeta> InclusaoNaRelacao::coletaDoCliente(const ListaEmInclusao &, const QString &filialOrigem,
                                                                const QString &numero)
{
    // This read also brings the last list and the occurrence fields, so the checks down to the
    // printed list need no further query.
    const auto c = coletaAceita(m_conversa, m_servidor.leColetaComLista(filialOrigem, numero), m_ambiente.filialDaSessao);
    if (!c)
        return std::nullopt;
    // Three cases are kept apart: "NAO" refuses here, a null value refuses further down if the
    // last list is printed, and any other value passes both tests. The null test must therefore
    // use the variant itself, as its text would not tell null from empty.
    const QString solucionada = c->solucionada.toString().trimmed();
    if (!c->solucionada.isNull() && solucionada == QLatin1String("NAO")) {
        m_conversa.avisa(u8("Coleta com Ocorrência (") + c->descricaoDaOcorrencia.trimmed() + u8(") aguardando Solução... "));
        return std::nullopt;
    }
    const ListaDaInclusao &ultima = c->ultimaLista;
    if (eh(ultima.situacao, SituacaoDaRE::Baixada)) {
        m_conversa.avisa(u8("Esta Coleta esta na Relação de Entrega nº ") + ultima.relacaoDeEntrega.trimmed()
                         + u8(" e mesma já foi Baixada."));
        return std::nullopt;
    }
    // Remembers a Yes, so that the check by listaDaColeta() at the end does not ask about the move
    // a second time.
    bool concordou = false;
    if (eh(ultima.situacao, SituacaoDaRE::AguardandoImpressao)) {
        if (!mudaColetaDeLista(m_servidor, m_conversa, *c, ultima))
            return std::nullopt;
        concordou = true;
    }
    // A printed last list means the pickup is being collected, unless solucionada holds a value;
    // then it may enter a new list.
    if (eh(ultima.situacao, SituacaoDaRE::DocumentoImpresso) && c->solucionada.isNull()) {
        m_conversa.avisa(u8("Coleta já está SENDO COLETADA na Filial ") + ultima.filial.trimmed() + u8(" Relação de Entrega ")
                         + ultima.relacaoDeEntrega.trimmed());
        return std::nullopt;
    }
    if (const auto o = m_servidor.ocorrenciaDaColeta(c->filialLancamento, c->controle)) {
        m_conversa.avisa(u8("Coleta com Ocorrência ") + *o + u8(" Aguardando Solução "));
        return std::nullopt;
    }
    // Covers an open list that ultimaLista did not show. If the last list awaited printing and the
    // user agreed, concordou is true and nothing is asked; if it was a printed one but
    // listaDaColeta() finds an open list, the question comes here for the first time. A list in
    // another status does not refuse at this point, unlike in coletaBase().
    if (const auto outra = m_servidor.listaDaColeta(c->filialLancamento, c->controle);
        outra && eh(outra->situacao, SituacaoDaRE::AguardandoImpressao) && !concordou && !mudaColetaDeLista(m_servidor, m_conversa, *c, *outra))
        return std::nullopt;
    return linhaDaColeta(*c);
}

// ---------------------------------------------------------------------------------------------
// Removing.

QString recusaDaExclusao(char tipo, bool haLinhas, const QString &situacao, const AmbienteDaInclusao &ambiente)
{
    // Returns the reason for refusing a removal, or an empty text when it may go on. Any tipo
    // other than 'C' is treated as a pickup.
    const bool conhecimento = tipo == 'C';
    // Comes before the exemption below, since without rows there is nothing to remove in any
    // installation.
    if (!haLinhas)
        return conhecimento ? u8("Não existe Nota Fiscal para ser Excluida") : u8("Não existe Coleta para ser Excluida");
    // In these installations a bill can be removed whatever the status of the list; pickups do not
    // get this exemption.
    if (conhecimento && instalacao::excluiConhecimentoDeImpressa(ambiente.nomeFantasia))
        return {};
    const auto s = situacaoDaRE(situacao);
    // A list awaiting printing is open to removal, a printed one only with impressaAberta. A
    // closed list refuses even with that flag on.
    if (s == SituacaoDaRE::AguardandoImpressao || (s == SituacaoDaRE::DocumentoImpresso && ambiente.impressaAberta))
        return {};
    return conhecimento ? u8("Nota Fiscal não pode ser Excluida desta Relação de Entrega!") + u'\n'
                              + u8("porque já foi Impressa e não pederá ser mais Alterada!")
                        : u8("Coleta não pode ser excluido desta Relação de Entrega!") + u'\n'
                              + u8("porque já foi impressa e não pederá ser mais alterada!");
}

// The question to confirm before removing; as above, any tipo but 'C' gets the pickup's wording.
QString perguntaDaExclusao(char tipo)
{
    return tipo == 'C' ? u8("Confirma a exclusão do Conhecimento desta Relação de Entrega?")
                       : u8("Confirma a exclusão da Coleta desta Relação de Entrega?");
}

QString falhaDaExclusao(char tipo)
{
    return tipo == 'C' ? u8("Houve um erro ao tentar excluir a Nota Fiscal da Relação de Entrega!")
                       : u8("Houve um erro ao tentar excluir a coleta da Relação de Entrega!");
}

} // namespace cv::delivery
