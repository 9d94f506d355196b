// The Kelpa firm's order and invoice EDI on the EDI server. The workstation sends the file whole
// and then asks per row; everything a row's state depends on is decided here, so a clerk's
// screen can neither skip the validation nor store a freight on a row that is not waiting for
// one. The import is one transaction: the earlier rows and orders of the firm are replaced only
// when the new file is stored with every row (the screen's three posts left update errors
// unreported and half a file behind).

#include "loads/orders/ServidorKelpa.h"

#include "appserver/Clock.h"
#include "appserver/DbService.h"
#include "appserver/MethodRegistry.h"
#include "appserver/Modules.h"
#include "appserver/Server.h"
#include "appserver/Session.h"
#include "appserver/db/Database.h"
#include "appserver/db/Numbering.h"
#include "appserver/db/SementeDaDemo.h"
#include "edi/RegrasDaInstalacao.h"
#include "edi/partners/Kelpa.h"
#include "edi/server/ConhecimentoRecebido.h"
#include "edi/server/ServidorEdi.h"
#include "loads/orders/Consultas.h"
#include "loads/server/Setorizar.h"
#include "platform/remote/ServerIdentities.h"
#include "registers/server/MenuDoModulo.h"

#include <cmath>

namespace cv::loads::orders::kelpa {

namespace {

using data::FieldType;
using data::Param;
using data::Params;
namespace k = edi::kelpa;

QString u8(const char *t) { return QString::fromUtf8(t); }
QString txt(const QVariant &v) { return v.isNull() ? QString() : v.toString().trimmed(); }
Param pt(const char *n, const QVariant &v) { return Param{QLatin1String(n), v}; }
// An absent number is bound as a null that still carries the Float type, so the column stays empty
// instead of showing a zero the file did not contain.
Param pn(const char *n, const std::optional<double> &v)
{
    return Param{QLatin1String(n), v ? QVariant(*v) : QVariant(), FieldType::Float};
}
// Dates are stored as midnight of the day; an absent date becomes a typed null.
Param pd(const char *n, const std::optional<QDate> &d)
{
    return Param{QLatin1String(n), d ? QVariant(QDateTime(*d, QTime(0, 0))) : QVariant(), FieldType::DateTime};
}
// Because it does not return, callers use it as the last statement of a check and go on as if the
// condition held. The exception also ends an import halfway, before its remaining rows are
// written.
[[noreturn]] void recusa(const QString &m) { throw data::RemoteError(QStringLiteral("denied"), m); }

// Goes inside the IN (...) of the deletes, which must therefore bind :Filial too. It keeps a
// branch from removing rows that another branch imported.
constexpr auto ArquivosDaFilial = "SELECT Chave FROM EDIARQUIVO WHERE FilialImportacao = :Filial";

// The file's row, refused unless the session's branch imported it.
void confereArquivo(db::Connection &c, const QString &filial, const QString &chave)
{
    // The scalar is null both when there is no such file and when the file has no branch recorded.
    // The count tells the two apart, so the message says "not found" only when the key is really
    // missing.
    const QVariant f = c.scalar(QStringLiteral("SELECT FilialImportacao FROM EDIARQUIVO WHERE Chave = :Chave"), {pt("Chave", chave)});
    if (f.isNull() && c.scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO WHERE Chave = :Chave"), {pt("Chave", chave)}).toLongLong() == 0)
        recusa(u8("Arquivo %1 não encontrado").arg(chave));
    if (txt(f) != filial.trimmed())
        recusa(u8("Este arquivo não foi recebido nesta Filial!"));
}

// One row of EdiKelpaQuib with its text trimmed and its null numbers read as zero. componentes
// follows the order of colunasDoFrete, so a value in it is found by the index of its column name.
struct Registro {
    QString cnpjRemetente, cnpjDestinatario, cidade, uf, cep, setor, situacao, notaFiscal, serie, tipoDeImposto;
    QString responsavel, localDeEntrega, filialDestino, tabela, vigencia, rota, tarifa;
    qint64 volumes = 0;
    double peso = 0, valor = 0, fTotal = 0;
    QList<double> componentes;
};

// The file's branch is checked before the row is read, so the functions that begin with this call
// need no check of their own. A missing row is refused, not returned empty.
Registro leRegistro(db::Connection &c, const QString &filial, const QString &chave, const QString &sequencia)
{
    confereArquivo(c, filial, chave);
    // The order is tied to the reading below: first the 17 texts in the order of textos, then
    // Volumes, Peso, ValorDaNota and FTotal, then the freight columns. A new column has to be
    // added at the same place in both.
    QStringList colunas{QStringLiteral("CnpjRemetente"), QStringLiteral("CnpjDestinatario"), QStringLiteral("Cidade"),
                        QStringLiteral("Uf"), QStringLiteral("Cep"), QStringLiteral("Setor"), QStringLiteral("SituacaoDoRegistro"),
                        QStringLiteral("NotaFiscal"), QStringLiteral("SerieDaNotaFiscal"), QStringLiteral("FTipoDeImposto"),
                        QStringLiteral("ResponsavelPeloFrete"), QStringLiteral("LocalDeEntrega"), QStringLiteral("FilialDestino"),
                        QStringLiteral("Tabela"), QStringLiteral("Vigencia"), QStringLiteral("Rota"), QStringLiteral("Tarifa"),
                        QStringLiteral("Volumes"), QStringLiteral("Peso"), QStringLiteral("ValorDaNota"), QStringLiteral("FTotal")};
    colunas += colunasDoFrete();
    const data::DataPacket p = c.query(QStringLiteral("SELECT %1 FROM EdiKelpaQuib WHERE Chave = :Chave AND Sequencia = :Seq")
                                           .arg(colunas.join(QStringLiteral(", "))),
                                       {pt("Chave", chave), pt("Seq", sequencia.trimmed())});
    if (p.rows.isEmpty())
        recusa(u8("Registro %1 do arquivo %2 não encontrado").arg(sequencia.trimmed(), chave));
    const data::Row &r = p.rows[0];
    Registro g;
    QString *textos[] = {&g.cnpjRemetente, &g.cnpjDestinatario, &g.cidade, &g.uf, &g.cep, &g.setor, &g.situacao, &g.notaFiscal,
                         &g.serie, &g.tipoDeImposto, &g.responsavel, &g.localDeEntrega, &g.filialDestino, &g.tabela,
                         &g.vigencia, &g.rota, &g.tarifa};
    int i = 0;
    for (QString *t : textos)
        *t = txt(r.value(i++));
    // Volumes is rounded to the nearest whole number, where a plain cast would cut the fraction
    // off.
    g.volumes = qint64(std::llround(r.value(i++).toDouble()));
    g.peso = r.value(i++).toDouble();
    g.valor = r.value(i++).toDouble();
    g.fTotal = r.value(i++).toDouble();
    // i is already at 21, the first freight column. FTotal is read twice, once into fTotal and
    // once as a component, and both hold the same value.
    for (qsizetype j = 0; j < colunasDoFrete().size(); ++j)
        g.componentes.append(r.value(i++).toDouble());
    return g;
}

// Has no branch check; both callers have been through leRegistro for the same row before they come
// here.
void gravaSituacao(db::Connection &c, const QString &chave, const QString &sequencia, const QString &situacao)
{
    c.exec(QStringLiteral("UPDATE EdiKelpaQuib SET SituacaoDoRegistro = :S WHERE Chave = :Chave AND Sequencia = :Seq"),
           {pt("S", situacao), pt("Chave", chave), pt("Seq", sequencia.trimmed())});
}

// The end state of a row. Validation leaves such a row alone and a correction refuses it, so it
// cannot return to a state from which it would be billed again.
bool gerado(const Registro &r) { return r.situacao == QLatin1String(k::ConhecimentoGerado); }

// MIN chooses the same code each time if a name is registered twice in a state. With no match it
// gives null, which comes out as an empty string.
QString codigoDaCidade(db::Connection &c, const QString &cidade, const QString &uf)
{
    return txt(c.scalar(QStringLiteral("SELECT MIN(CodigoDaCidade) FROM CIDADE WHERE Cidade = :Cidade AND Uf = :Uf"),
                        {pt("Cidade", cidade.trimmed()), pt("Uf", uf.trimmed())}));
}

struct Firma {
    QString serie, filialOrigem, proprietario;
};

} // namespace

// This order is a contract between three places: the SELECT in leRegistro, the SET list in
// gravaFrete and the arguments of GravaFreteEdiKelpa, where component i is argument 2 + i. A
// change here changes what the workstation has to send. There are 22 names, with FTotal at index
// 18.
const QStringList &colunasDoFrete()
{
    static const QStringList c{
        QStringLiteral("FPeso"),      QStringLiteral("FValor"),        QStringLiteral("FPercentual"),    QStringLiteral("FPesoExcedente"),
        QStringLiteral("FCat"),       QStringLiteral("FDespacho"),     QStringLiteral("FPorNotaFiscal"), QStringLiteral("FTaxas"),
        QStringLiteral("FGris"),      QStringLiteral("FPedagio"),      QStringLiteral("FSeguro"),        QStringLiteral("FColeta"),
        QStringLiteral("FEntrega"),   QStringLiteral("FOutros"),       QStringLiteral("FIcmsIss"),       QStringLiteral("FBaseDeCalculo"),
        QStringLiteral("FIcms"),      QStringLiteral("FIss"),          QStringLiteral("FTotal"),         QStringLiteral("FAliquotaIcms"),
        QStringLiteral("FAliquotaIss"), QStringLiteral("FPesoCubado")};
    return c;
}

// Clears the way for an order that arrives again: its EDI rows in any file of this branch, and the
// order made from them. The importer calls it for each line, and the screen can call it by itself.
void deletaPedidoAnterior(db::Connection &c, const QString &filial, const QString &cnpj, const QString &pedido)
{
    // Without this return a line with no order number would delete the sender's rows whose order
    // is blank, which belong to other documents.
    if (pedido.trimmed().isEmpty())
        return;
    const Params p{pt("Cnpj", cnpj.trimmed()), pt("Pedido", pedido.trimmed()), pt("Filial", filial.trimmed())};
    c.exec(QStringLiteral("DELETE FROM EdiKelpaQuib WHERE CnpjRemetente = :Cnpj AND Pedido = :Pedido AND Chave IN (%1)")
               .arg(QLatin1String(ArquivosDaFilial)),
           p);
    // An order that already has a Carga is kept, since a load refers to it. criaPedidosDoArquivo
    // finds it later and does not make a second one.
    c.exec(QStringLiteral("DELETE FROM LogisticaPedido WHERE Remetente = :Cnpj AND Pedido = :Pedido AND FilialLancamento = :Filial "
                          "AND (Carga IS NULL OR Carga = '')"),
           p);
}

// True means the invoice may be stored, false that a bill of this branch already carries the same
// sender, number and series. The number is first put in the form bills use, because the comparison
// in the database is by equal text.
bool incluiNotaFiscal(db::Connection &c, const QString &filial, const QString &cnpj, const QString &serie, const QString &nota)
{
    const QString numero = edi::server::numeroDaNotaRecebida(nota);
    if (numero.isEmpty())
        return true;   // no bill can carry it: stored for the clerk to see
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM ConhecimentoNotaFiscal WHERE FilialLancamento = :Filial AND Cnpj = :Cnpj "
                                   "AND NotaFiscal = :Nota AND SerieDaNota = :Serie"),
                    {pt("Filial", filial.trimmed()), pt("Cnpj", cnpj.trimmed()), pt("Nota", numero), pt("Serie", serie.trimmed())})
               .toLongLong()
        == 0;
}

// The steps depend on each other: the firm is recognised, its earlier rows go, the file gets its
// key, the lines are filtered, mapped to rows and validated, and the orders are made last. Nothing
// is committed here; a refusal at any step leaves by exception, and the transaction around the
// call decides what remains.
ImportacaoKelpa importaArquivoKelpa(db::Connection &c, const QString &filial, const QString &login, const QString &nome,
                                    const QStringList &linhas, bool acumular, const QDateTime &agora)
{
    edi::server::limitaLinhas(linhas);
    // The firm is recognised by the first line alone. The sender of each later line is read from
    // that line.
    const QString cnpj = k::cnpjDoRemetente(linhas.first());
    const data::DataPacket fp =
        c.query(QStringLiteral("SELECT Serie, FilialOrigem, Proprietario FROM EDIKELPAQUIBCLIENTE WHERE Cnpj = :Cnpj"), {pt("Cnpj", cnpj)});
    if (fp.rows.isEmpty())
        recusa(u8("Cliente não cadastrado para efetuar recebimento\rO arquivo que voce esta usando não é o correto"));
    Firma firma{txt(fp.rows[0].value(0)), txt(fp.rows[0].value(1)), txt(fp.rows[0].value(2))};
    // For a firm on this rule, the branch of the session takes the place of both the origin and
    // the owner registered for it.
    if (edi::cnpjNaRegra(edi::server::cnpjsDaRegra(c, QLatin1String(k::RegraFilialDaSessao)), cnpj))
        firma.filialOrigem = firma.proprietario = filial.trimmed();

    ImportacaoKelpa r;
    r.lidos = int(linhas.size());
    r.tipoDeArquivo = firma.serie;
    // The kind of file is judged by its last line, while the loop below decides line by line.
    r.arquivoDeNotas = k::linhaDeNota(linhas.last());
    // Accumulating needs both the caller's wish and a branch for which the rule allows it. In any
    // other case the firm's earlier rows and its orders without a load are removed before the new
    // ones come in.
    if (!(acumular && k::acumulaPedidos(filial))) {
        const Params p{pt("Cnpj", cnpj), pt("Filial", filial.trimmed())};
        c.exec(QStringLiteral("DELETE FROM EdiKelpaQuib WHERE CnpjRemetente = :Cnpj AND Chave IN (%1)").arg(QLatin1String(ArquivosDaFilial)), p);
        c.exec(QStringLiteral("DELETE FROM LogisticaPedido WHERE Cliente = :Cnpj AND FilialLancamento = :Filial AND (Carga IS NULL OR Carga = '')"),
               p);
    }

    r.chave = edi::server::chaveLivre(c, QStringLiteral("EDIARQUIVO"), agora);
    // The right end of a long name is kept, because that is where a path has its file name. This
    // row comes before the lines and rows that carry its key, and confereArquivo later reads its
    // branch.
    c.exec(QStringLiteral("INSERT INTO EDIARQUIVO (Chave, TipoDeArquivo, NomeDoArquivo, DataImportacao, ImportadoPor, FilialImportacao) "
                          "VALUES (:Chave, :Tipo, :Nome, :Data, :Login, :Filial)"),
           {pt("Chave", r.chave), pt("Tipo", firma.serie.left(20)), pt("Nome", nome.right(100)),
            Param{QStringLiteral("Data"), QDateTime(agora.date(), QTime(0, 0)), FieldType::DateTime}, pt("Login", login.left(20)),
            pt("Filial", filial.trimmed())});

    // the lines kept, with the series that was current on each
    QString serieCorrente = firma.serie;
    QStringList guardadas;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString &linha = linhas[i];
        // A line with a blank series takes that of the nearest line above that had one; before the
        // first such line, the firm's registered series applies. It is updated even by a line that
        // is then dropped.
        if (!k::serieDaLinha(linha).trimmed().isEmpty())
            serieCorrente = k::serieDaLinha(linha);
        const QString serie = k::serieDaRegra(serieCorrente);
        const QString remetente = k::cnpjDoRemetente(linha);
        // Runs for accumulated files too, so an order sent again replaces its earlier version
        // while the firm's other orders stay.
        deletaPedidoAnterior(c, filial, remetente, k::pedidoDaLinha(linha));
        bool guarda = false;
        // An invoice line is kept unless a bill already carries the invoice, so importing a file
        // again does not offer billed invoices a second time.
        if (k::linhaDeNota(linha)) {
            guarda = incluiNotaFiscal(c, filial, remetente, serie, k::numeroDaNota(k::campo(linha, 240, 7)));
            if (guarda)
                ++r.incluidos;
        } else {
            // Of the lines that are not invoices, those of type PV are not stored.
            guarda = k::tipoDaLinha(linha) != u"PV";
            ++r.incluidos;
        }
        if (!guarda)
            continue;
        // The number is the line's place in the received file, dropped lines included, so a gap
        // shows where one was left out.
        c.exec(QStringLiteral("INSERT INTO EDIARQUIVOMOVIMENTO (Chave, SequenciaLinha, Linha) VALUES (:Chave, :Seq, :Linha)"),
               {pt("Chave", r.chave), pt("Seq", QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'))), pt("Linha", linha.left(500))});
        guardadas.append(linha);
    }

    // A separate loop, so that no row of this file is in EdiKelpaQuib while deletaPedidoAnterior
    // runs. In a single loop, the second line of an order would delete the row just stored for the
    // first.
    for (const QString &linha : guardadas) {
        const k::RegistroKelpa g = k::leRegistroKelpa(linha);
        const QString sequencia = QStringLiteral("%1").arg(++r.mapeados, 6, 10, QLatin1Char('0'));
        // :Serie is bound once and used twice, so the bill's series starts out equal to the
        // invoice's. SituacaoDoRegistro is not set here; the validation below fills it.
        c.exec(QStringLiteral("INSERT INTO EdiKelpaQuib (Chave, Sequencia, CnpjRemetente, CnpjDestinatario, Inscricao, RazaoSocial, "
                              "Endereco, Bairro, Cidade, Uf, Cep, Telefone, Setor, NotaFiscal, SerieDaNotaFiscal, SerieDoConhecimento, "
                              "ValorDaNota, Volumes, Peso, ResponsavelPeloFrete, Pedido, EmissaoNotaFiscal, EmissaoPedido, DataDeEmissao, "
                              "Transportadora, TipoDeRegistro, FilialOrigem, Proprietario) VALUES (:Chave, :Seq, :Rem, :Dest, :Ie, "
                              ":Razao, :End, :Bairro, :Cidade, :Uf, :Cep, :Fone, :Setor, :Nota, :Serie, :Serie, :Valor, :Volumes, "
                              ":Peso, :Resp, :Pedido, :EmNota, :EmPedido, :Hoje, :Transp, :Tipo, :Origem, :Dono)"),
               {pt("Chave", r.chave), pt("Seq", sequencia), pt("Rem", g.cnpjRemetente), pt("Dest", g.cnpjDestinatario),
                pt("Ie", g.inscricao), pt("Razao", g.razaoSocial), pt("End", g.endereco), pt("Bairro", g.bairro),
                pt("Cidade", g.cidade), pt("Uf", g.uf), pt("Cep", g.cep), pt("Fone", g.telefone), pt("Setor", g.setor),
                pt("Nota", g.notaFiscal), pt("Serie", g.serie), pn("Valor", g.valorDaNota), pn("Volumes", g.volumes),
                pn("Peso", g.peso), pt("Resp", g.responsavelPeloFrete), pt("Pedido", g.pedido), pd("EmNota", g.emissaoNotaFiscal),
                pd("EmPedido", g.emissaoPedido), pd("Hoje", agora.date()), pt("Transp", g.transportadora),
                pt("Tipo", g.tipoDeRegistro), pt("Origem", firma.filialOrigem), pt("Dono", firma.proprietario)});
    }
    // Builds the same six-digit sequences as the loop above, from 1 to mapeados. A row that fails
    // validation is kept with the state that says why, and does not stop the import.
    for (int i = 1; i <= r.mapeados; ++i)
        validaRegistro(c, filial, r.chave, QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0')));
    // Has to come after the validation, because the orders copy the sector key that validaRegistro
    // writes into the rows.
    r.pedidos = criaPedidosDoArquivo(c, filial, r.chave);
    return r;
}

// Makes one order for each order number and sender among the rows whose invoice number is '0'. It
// can be called again for the same file: orders that exist are passed over, so the second call
// returns zero.
int criaPedidosDoArquivo(db::Connection &c, const QString &filial, const QString &chave)
{
    confereArquivo(c, filial, chave);
    const QString f = filial.trimmed();
    // Value, weight and freight are added up over the rows of an order; the other columns take MIN
    // so that the group gives one value. Two rows of 100 and 50 make an order of 150.
    const data::DataPacket p = c.query(
        QStringLiteral("SELECT Pedido, CnpjRemetente, MIN(CnpjDestinatario), MIN(SerieDaNotaFiscal), MIN(EmissaoPedido), "
                       "MIN(ChaveDoSetor), MIN(Setor), SUM(ValorDaNota), SUM(Peso), SUM(FTotal) FROM EdiKelpaQuib WHERE Chave = :Chave "
                       "AND NotaFiscal = '0' AND Pedido IS NOT NULL AND Pedido <> '' GROUP BY Pedido, CnpjRemetente ORDER BY Pedido"),
        {pt("Chave", chave)});
    int feitos = 0;
    for (const data::Row &r : p.rows) {
        const QString pedido = txt(r.value(0)), remetente = txt(r.value(1));
        // Finds an order that was kept because it is on a load, or one made by an earlier call,
        // and leaves it untouched.
        if (!c.scalar(QStringLiteral("SELECT 1 FROM LogisticaPedido WHERE FilialLancamento = :F AND Remetente = :R AND Pedido = :P"),
                      {pt("F", f), pt("R", remetente), pt("P", pedido)})
                 .isNull())
            continue;
        // the branch's counter, the one the order provider numbers typed orders with
        const qint64 numero = db::nextFreeNumber(c, QStringLiteral("LogisticaPedido.%1").arg(f),
                                                 {QStringLiteral("LogisticaPedido"), QStringLiteral("Controle"), 12,
                                                  {Param{QStringLiteral("FilialLancamento"), f}}});
        // :R fills both Cliente and Remetente, so the delete by Cliente in the importer and the
        // one by Remetente in deletaPedidoAnterior reach the same orders. The control number has
        // twelve digits: 42 becomes 000000000042.
        c.exec(QStringLiteral("INSERT INTO LogisticaPedido (FilialLancamento, Controle, Pedido, SerieDoPedido, Emissao, Cliente, "
                              "Remetente, Destinatario, Situacao, ChaveDoSetor, SetorDoCliente, ValorDaNota, Peso, ValorDoFrete, "
                              "TotalDeEntregas) VALUES (:F, :C, :P, :Serie, :E, :R, :R, :D, :Sit, :Setor, :SC, :V, :Peso, :Frete, 1)"),
               {pt("F", f), pt("C", QStringLiteral("%1").arg(numero, 12, 10, QLatin1Char('0'))), pt("P", pedido),
                pt("Serie", txt(r.value(3))), Param{QStringLiteral("E"), r.value(4), FieldType::DateTime}, pt("R", remetente),
                pt("D", txt(r.value(2))), pt("Sit", QLatin1String(consulta::PedidoDigitado)),
                pt("Setor", r.value(5).isNull() ? QVariant() : QVariant(txt(r.value(5)))), pt("SC", txt(r.value(6)).left(6)),
                Param{QStringLiteral("V"), r.value(7).toDouble(), FieldType::Float},
                Param{QStringLiteral("Peso"), r.value(8).toDouble(), FieldType::Float},
                Param{QStringLiteral("Frete"), r.value(9).toDouble(), FieldType::Float}});
        // Counts new orders only; the ones passed over above are not part of the result.
        ++feitos;
    }
    return feitos;
}

// Tests the row in a fixed order and stops at the first failure: recipient not registered, then no
// branch serving the city, then freight still to be calculated. The state is written and also
// returned. It can be repeated after the clerk registers the recipient or corrects the city.
QString validaRegistro(db::Connection &c, const QString &filial, const QString &chave, const QString &sequencia)
{
    const Registro r = leRegistro(c, filial, chave, sequencia);
    // A billed row is returned as it stands. Validating it again would set it back to RegistroOk,
    // and geraConhecimento would then make a second bill.
    if (gerado(r))
        return r.situacao;
    if (r.cnpjDestinatario.isEmpty()
        || c.scalar(QLatin1String(consulta::ClienteCadastrado), {pt("Cnpj", r.cnpjDestinatario)}).isNull()) {
        gravaSituacao(c, chave, sequencia, QLatin1String(k::CadastrarDestinatario));
        return QLatin1String(k::CadastrarDestinatario);
    }
    const QString cidade = codigoDaCidade(c, r.cidade, r.uf);
    // An unknown city and a known one that no branch serves end the same way, with destino empty.
    // If several branches serve the city, MIN settles on the same one each time.
    const QString destino =
        cidade.isEmpty() ? QString()
                         : txt(c.scalar(QStringLiteral("SELECT MIN(Filial) FROM CidadeAtendidaPelaFilial WHERE CodigoDaCidade = :C"),
                                        {pt("C", cidade)}));
    if (destino.isEmpty()) {
        // The delivery place and branch are cleared together with the state, so a row that was
        // valid for another city does not keep that city's route.
        c.exec(QStringLiteral("UPDATE EdiKelpaQuib SET SituacaoDoRegistro = :S, LocalDeEntrega = NULL, FilialDestino = NULL "
                              "WHERE Chave = :Chave AND Sequencia = :Seq"),
               {pt("S", QLatin1String(k::ForaDeRota)), pt("Chave", chave), pt("Seq", sequencia.trimmed())});
        return QLatin1String(k::ForaDeRota);
    }
    const QString setor = ::cv::loads::server::setorizar(c, {destino, cidade, r.cnpjDestinatario, r.cep, r.setor});
    // The list starts with the sector's own columns. The UPDATE below also binds TipoDeSetor,
    // CodigoDaCidade, CodigoDoSetor, FilialGrupo and Grupo, which are not added here and so must
    // come from this call.
    Params p = ::cv::loads::server::colunasDoSetorNoConhecimento(c, setor, destino);
    // the routing sector of the city and the branch its group belongs to, as the routed reports join them
    const QString roteiro = txt(c.scalar(QStringLiteral("SELECT MIN(Chave) FROM SETORES WHERE CodigoDaCidade = :C"), {pt("C", cidade)}));
    const QString setorDoRoteiro =
        roteiro.isEmpty() ? QString() : txt(c.scalar(QStringLiteral("SELECT Setor FROM SETORES WHERE Chave = :K"), {pt("K", roteiro)}));
    const QString filialDoRoteiro =
        roteiro.isEmpty() ? QString() : txt(c.scalar(QStringLiteral("SELECT MIN(Filial) FROM GRUPOSETORES WHERE Chave = :K"), {pt("K", roteiro)}));
    // a freight already stored stands; a firm priced elsewhere needs none from the workstation
    const bool semCalculo = edi::cnpjNaRegra(edi::server::cnpjsDaRegra(c, QLatin1String(k::RegraSemCalculoDeFrete)), r.cnpjRemetente);
    // A row with FTotal 150 whose city is corrected goes straight back to RegistroOk with the same
    // freight. With FTotal 0 it waits in CalcularFrete, unless its sender is on the rule.
    const QString situacao = (r.fTotal > 0 || semCalculo) ? QLatin1String(k::RegistroOk) : QLatin1String(k::CalcularFrete);
    // Values that were not found are bound as null, not as empty text. RoteiroGrupo is filled only
    // when the group's branch is known, so the two columns are either both set or both null.
    p += Params{pt("S", situacao),
                pt("Local", cidade),
                pt("Destino", destino),
                pt("ChaveDoSetor", setor.isEmpty() ? QVariant() : QVariant(setor)),
                pt("RoteiroChaveDoSetor", roteiro.isEmpty() ? QVariant() : QVariant(roteiro)),
                pt("RoteiroSetor", setorDoRoteiro.isEmpty() ? QVariant() : QVariant(setorDoRoteiro)),
                pt("RoteiroFilialDestino", filialDoRoteiro.isEmpty() ? QVariant() : QVariant(filialDoRoteiro)),
                pt("RoteiroGrupo", filialDoRoteiro.isEmpty() ? QVariant() : QVariant(roteiro)),
                pt("Chave", chave),
                pt("Seq", sequencia.trimmed())};
    c.exec(QStringLiteral("UPDATE EdiKelpaQuib SET SituacaoDoRegistro = :S, LocalDeEntrega = :Local, FilialDestino = :Destino, "
                          "ChaveDoSetor = :ChaveDoSetor, TipoDeSetor = :TipoDeSetor, CodigoDaCidade = :CodigoDaCidade, "
                          "CodigoDoSetor = :CodigoDoSetor, FilialGrupo = :FilialGrupo, Grupo = :Grupo, "
                          "RoteiroChaveDoSetor = :RoteiroChaveDoSetor, RoteiroSetor = :RoteiroSetor, "
                          "RoteiroFilialDestino = :RoteiroFilialDestino, RoteiroGrupo = :RoteiroGrupo "
                          "WHERE Chave = :Chave AND Sequencia = :Seq"),
           p);
    return situacao;
}

// Stores the freight the workstation calculated and moves the row from CalcularFrete to
// RegistroOk. Every check comes before the single UPDATE, so a refused freight changes nothing in
// the row.
QString gravaFrete(db::Connection &c, const QString &filial, const QString &chave, const QString &sequencia,
                   const QList<double> &componentes, const QString &tipoDeImposto, const QString &chaveDaTarifa)
{
    const Registro r = leRegistro(c, filial, chave, sequencia);
    // RegistroOk is allowed so that a freight can be calculated again until the bill is made. Rows
    // out of route, without a registered recipient or already billed are turned away.
    if (r.situacao != QLatin1String(k::CalcularFrete) && r.situacao != QLatin1String(k::RegistroOk))
        recusa(u8("O frete só é gravado num registro validado e sem conhecimento (situação: %1)").arg(r.situacao));
    // The loop below pairs values and column names by index, so a list of another length would
    // read past the end or leave columns unset.
    if (componentes.size() != colunasDoFrete().size())
        recusa(u8("O frete deve trazer %1 componentes").arg(colunasDoFrete().size()));
    Params p;
    QStringList sets;
    for (qsizetype i = 0; i < componentes.size(); ++i) {
        if (!std::isfinite(componentes[i]) || componentes[i] < 0)
            recusa(u8("O componente %1 do frete não é um valor válido").arg(colunasDoFrete()[i]));
        // arg replaces both markers, giving "FPeso = :FPeso". The names come from the fixed list
        // and the values are bound, so nothing sent by the workstation becomes part of the SQL
        // text.
        sets << QStringLiteral("%1 = :%1").arg(colunasDoFrete()[i]);
        p << Param{colunasDoFrete()[i], componentes[i], FieldType::Float};
    }
    const double total = componentes[colunasDoFrete().indexOf(QStringLiteral("FTotal"))];
    // An empty tax kind is accepted; geraConhecimento then makes an ICMS document, as it does for
    // everything but ISS.
    const QString imposto = tipoDeImposto.trimmed().toUpper();
    if (!imposto.isEmpty() && imposto != u"ICMS" && imposto != u"ISS")
        recusa(u8("Tipo de imposto inválido: %1").arg(tipoDeImposto.trimmed()));
    // The tariff key is one text of fixed widths: table 0 to 19, validity 20 to 22, route 23 to 27
    // and tariff 28 to 32. A short table name must therefore arrive padded to 20 characters. Parts
    // beyond the end of a shorter key come out empty.
    p << Param{QStringLiteral("FreteTotal"), total, FieldType::Float} << pt("FTipoDeImposto", imposto)
      << pt("Tabela", chaveDaTarifa.mid(0, 20).trimmed()) << pt("Vigencia", chaveDaTarifa.mid(20, 3).trimmed())
      << pt("Rota", chaveDaTarifa.mid(23, 5).trimmed()) << pt("Tarifa", chaveDaTarifa.mid(28, 5).trimmed())
      << pt("S", total > 0 ? QLatin1String(k::RegistroOk) : r.situacao) << pt("Chave", chave) << pt("Seq", sequencia.trimmed());
    c.exec(QStringLiteral("UPDATE EdiKelpaQuib SET %1, FreteTotal = :FreteTotal, FTipoDeImposto = :FTipoDeImposto, Tabela = :Tabela, "
                          "Vigencia = :Vigencia, Rota = :Rota, Tarifa = :Tarifa, SituacaoDoRegistro = :S "
                          "WHERE Chave = :Chave AND Sequencia = :Seq")
               .arg(sets.join(QStringLiteral(", "))),
           p);
    // The same choice as the :S bound above: a freight of zero is stored but leaves the state as
    // it was, so a row in CalcularFrete goes on waiting.
    return total > 0 ? QLatin1String(k::RegistroOk) : r.situacao;
}

// The answer is the state after the new validation, which may still be a failure; the corrected
// city stays stored in that case too. A freight calculated before the correction is not cleared.
QString corrigeRegistro(db::Connection &c, const QString &filial, const QString &chave, const QString &sequencia,
                        const QString &cidade, const QString &uf)
{
    const Registro r = leRegistro(c, filial, chave, sequencia);
    if (gerado(r))
        recusa(u8("O conhecimento desta nota fiscal já foi gerado"));
    // Upper case and trimmed because the city is then looked up by equal text: " sp " is stored as
    // "SP".
    c.exec(QStringLiteral("UPDATE EdiKelpaQuib SET Cidade = :Cidade, Uf = :Uf WHERE Chave = :Chave AND Sequencia = :Seq"),
           {pt("Cidade", cidade.trimmed().toUpper().left(60)), pt("Uf", uf.trimmed().toUpper().left(2)), pt("Chave", chave),
            pt("Seq", sequencia.trimmed())});
    return validaRegistro(c, filial, chave, sequencia);
}

// Returns false for a row that is not ready to be billed, which a caller going through a file can
// pass over, and throws when a registration is missing that the clerk has to correct. The bill
// holds this one invoice.
bool geraConhecimento(db::Connection &c, const QString &filial, const QString &login, const QString &chave,
                      const QString &sequencia, const QString &cidadeDeColeta, const QDateTime &agora)
{
    const Registro r = leRegistro(c, filial, chave, sequencia);
    // After a success the row is in ConhecimentoGerado, so a second call for it ends here and
    // makes no other bill.
    if (r.situacao != QLatin1String(k::RegistroOk))
        return false;   // not valid yet, or its bill already made
    bool numero = false;
    // Order rows carry '0' as their invoice number and stop here, as does a number that is not
    // numeric, for which toLongLong gives zero.
    if (r.notaFiscal.toLongLong(&numero) <= 0 || !numero)
        return false;
    // The collection city is the one place the caller chooses, so it is looked up; the delivery
    // city was written into the row by the validation.
    if (c.scalar(QStringLiteral("SELECT CodigoDaCidade FROM CIDADE WHERE CodigoDaCidade = :C"), {pt("C", cidadeDeColeta.trimmed())}).isNull())
        recusa(u8("Cidade de Coleta não encontrada, verifique"));
    const data::DataPacket remetente = c.query(QStringLiteral("SELECT Uf, ClassificacaoFiscal FROM CLIENTE WHERE Cnpj = :Cnpj"),
                                               {pt("Cnpj", r.cnpjRemetente)});
    if (remetente.rows.isEmpty())
        recusa(u8("O Remetente %1 não esta Cadastrado no Carrovelox...").arg(r.cnpjRemetente));
    const QString ufDoRemetente = txt(remetente.rows[0].value(0));
    const QString classificacao = txt(remetente.rows[0].value(1));
    // the payer as sent, when registered; the sender pays otherwise
    QString pagador = k::formataCnpj(r.responsavel);
    // The emptiness test comes first and saves the query when the row names no payer.
    if (pagador.isEmpty() || c.scalar(QLatin1String(consulta::ClienteCadastrado), {pt("Cnpj", pagador)}).isNull())
        pagador = r.cnpjRemetente;

    edi::server::ConhecimentoRecebido b;
    b.filial = filial.trimmed();
    b.empresa = txt(c.scalar(QStringLiteral("SELECT Empresa FROM FILIAL WHERE Filial = :F"), {pt("F", b.filial)}));
    b.usuario = login;
    b.nomeDoDestinatario = r.cnpjDestinatario;
    b.serie = QStringLiteral("UNI");
    b.servico = QStringLiteral("01");
    b.tipoDeDocumento = r.tipoDeImposto == u"ISS" ? QStringLiteral("ISS") : QStringLiteral("ICMS");
    b.cnpjRemetente = r.cnpjRemetente;
    b.cnpjDestinatario = r.cnpjDestinatario;
    b.cnpjResponsavelPeloFrete = pagador;
    // FOB is derived from who pays. A registered third party that is neither sender nor recipient
    // gives CIF.
    b.cifFob = pagador == r.cnpjDestinatario ? QStringLiteral("FOB") : QStringLiteral("CIF");
    b.natureza = QStringLiteral("CONF NF");
    b.especie = QStringLiteral("VOLUMES");
    b.localDeColeta = cidadeDeColeta.trimmed();
    b.localDeEntrega = r.localDeEntrega;
    b.cepParaSetorizar = r.cep.left(8);
    b.volumes = r.volumes;
    b.peso = r.peso;
    b.valorDaNota = r.valor;
    // Finds a component by its column name, so this part does not depend on the order of
    // colunasDoFrete. The name must be spelled as in that list: an unknown one gives index -1,
    // which is outside componentes.
    const auto comp = [&](const char *coluna) { return r.componentes[colunasDoFrete().indexOf(QLatin1String(coluna))]; };
    b.pesoCubado = comp("FPesoCubado");
    b.fretePeso = comp("FPeso");
    b.freteValor = comp("FValor");
    b.freteTaxas = comp("FTaxas");
    b.freteTotal = comp("FTotal");
    // A reference into b, so the assignments below fill the bill itself; they have to be done
    // before it is stored.
    edi::server::ComponentesDoFrete &o = b.outrosComponentes;
    o.percentual = comp("FPercentual");
    o.pesoExcedente = comp("FPesoExcedente");
    o.cat = comp("FCat");
    o.despacho = comp("FDespacho");
    o.porNotaFiscal = comp("FPorNotaFiscal");
    o.gris = comp("FGris");
    o.pedagio = comp("FPedagio");
    o.seguro = comp("FSeguro");
    o.coleta = comp("FColeta");
    o.entrega = comp("FEntrega");
    o.outros = comp("FOutros");
    o.icmsIss = comp("FIcmsIss");
    o.baseDeCalculo = comp("FBaseDeCalculo");
    b.aliquotaIcms = comp("FAliquotaIcms");
    b.aliquotaIss = comp("FAliquotaIss");
    // A sender without a fiscal classification does not stop the bill here; the fixed code is used
    // instead.
    b.cfop = classificacao.isEmpty() ? QStringLiteral("354") : classificacao.left(4);
    b.classeCfop = ufDoRemetente == r.uf ? QStringLiteral("5") : QStringLiteral("6");
    // The total can be zero at this point: a firm on the RegraSemCalculoDeFrete rule reaches
    // RegistroOk without a freight, and its bill is then marked as waiting for the calculation.
    b.situacaoDoCalculoDoFrete = b.freteTotal > 0 ? QStringLiteral("FRETE CALCULADO") : QStringLiteral("AGUARDANDO CALCULO");
    b.situacaoDaImpressaoDoCtrc = QStringLiteral("AGUARDANDO IMPRESSAO");
    b.notas = {edi::server::NotaRecebida{r.cnpjRemetente, r.notaFiscal, r.serie, r.volumes, r.peso, r.valor}};
    const edi::server::ConhecimentoGravado g = edi::server::gravaConhecimentoRecebido(c, b, agora);
    // The tariff key is not among the fields filled in b, so it is written to the stored bill
    // afterwards, found by the branch and control number that the store returned.
    c.exec(QStringLiteral("UPDATE CONHECIMENTO SET Tabela = :T, Vigencia = :V, Rota = :R, Tarifa = :Ta WHERE FilialLancamento = :F "
                          "AND Controle = :C"),
           {pt("T", r.tabela), pt("V", r.vigencia), pt("R", r.rota), pt("Ta", r.tarifa), pt("F", g.filialLancamento),
            pt("C", g.controle)});
    // Comes last, so the row is marked only once the bill and its tariff are written. An exception
    // before this leaves the state as it was.
    gravaSituacao(c, chave, sequencia, QLatin1String(k::ConhecimentoGerado));
    return true;
}

// Removes the file with its lines and rows. Orders already made from it in LogisticaPedido are not
// touched.
bool excluiArquivo(db::Connection &c, const QString &filial, const QString &chave)
{
    // Counted first because confereArquivo throws for a missing file as well; this way an unknown
    // key gives false and a file of another branch is still refused.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM EDIARQUIVO WHERE Chave = :Chave"), {pt("Chave", chave)}).toLongLong() == 0)
        return false;
    confereArquivo(c, filial, chave);
    // The EDIARQUIVO row goes last, after the rows that carry its key.
    for (const char *tabela : {"EdiKelpaQuib", "EDIARQUIVOMOVIMENTO", "EDIARQUIVO"})
        c.exec(QStringLiteral("DELETE FROM %1 WHERE Chave = :Chave").arg(QLatin1String(tabela)), {pt("Chave", chave)});
    return true;
}

namespace {

// The methods registered below take the branch from here and not from an argument, so the caller
// cannot name another branch.
QString filialDe(appserver::CallContext &ctx) { return ctx.session().user().branch.trimmed(); }

// The demo depositor sends its orders and invoices by this file, its rows kept at branch 01.
void semeiaKelpaDaDemo(db::Connection &c)
{
    // The row is added once; a later start finds it and leaves it, with any change made to it
    // since.
    if (!c.scalar(QStringLiteral("SELECT 1 FROM EDIKELPAQUIBCLIENTE WHERE Cnpj = '61.234.567/0001-17'")).isNull())
        return;
    c.exec(QStringLiteral("INSERT INTO EDIKELPAQUIBCLIENTE (Cnpj, Serie, FilialOrigem, Proprietario) "
                          "VALUES ('61.234.567/0001-17', 'QUIB', '01', '01')"));
}

void registraKelpa(appserver::Server &server, appserver::DbService *database)
{
    const QString edi = QLatin1String(remote::identity::Edi.progId);
    // All methods of this module are registered with this one menu right.
    const auto direito = appserver::MethodRight::menu({QLatin1String(k::TelaEdiKelpa)});
    auto &m = server.methods();
    // (NomeDoArquivo, Linhas: one text, each line ended by LF, AcumularPedidos, var Lidos,
    // var Incluidos, var Mapeados, var TipoDeArquivo, var ArquivoDeNotas, var Pedidos) -> the key.
    // The name is only stored; the server opens no path.
    m.add(
        edi, QStringLiteral("ImportarArquivoKelpa"), direito,
        [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
            // Arguments 0 to 2 are read and 3 to 8 are written back. If the import throws, none of
            // them is set.
            const ImportacaoKelpa r = importaArquivoKelpa(ctx.db(), filialDe(ctx), ctx.session().user().login, a.text(0),
                                                          edi::server::linhasDoArgumento(a.value(1)), a.value(2).toBool(),
                                                          ctx.clock().now());
            a.set(3, r.lidos);
            a.set(4, r.incluidos);
            a.set(5, r.mapeados);
            a.set(6, r.tipoDeArquivo);
            a.set(7, r.arquivoDeNotas);
            a.set(8, r.pedidos);
            return r.chave;
        },
        [](const appserver::CallArgs &a) { edi::server::limitaLinhas(edi::server::linhasDoArgumento(a.value(1))); });
    // (var Cnpj, var Pedido, var Serie): the series is taken as the screen sends it; an order is
    // replaced whatever series it came with.
    m.add(edi, QStringLiteral("DeletarPedidoAnterior"), direito, [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        deletaPedidoAnterior(ctx.db(), filialDe(ctx), a.text(0), a.text(1));
        return {};
    });
    // (var Cnpj, Modelo, var Serie, var NotaFiscal) -> false when a bill already carries it.
    m.add(edi, QStringLiteral("IncluirNotaFiscal"), direito, [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        // Argument 1, the model, is not used. The series goes through serieDaRegra as it does in
        // the importer, so both ask about an invoice in the same form.
        return incluiNotaFiscal(ctx.db(), filialDe(ctx), a.text(0), k::serieDaRegra(a.text(2)), a.text(3));
    });
    // (var Chave) -> the orders made; a failure comes back as the call's error.
    m.add(edi, QStringLiteral("CriarArquivo"), direito, [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        return criaPedidosDoArquivo(ctx.db(), filialDe(ctx), a.text(0));
    });
    // (Chave, Sequencia, Sequencia) -> the row's new state.
    m.add(edi, QStringLiteral("ValidarEdiKelpa"), direito, [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        // The sequence arrives twice and the first copy is the one used.
        return validaRegistro(ctx.db(), filialDe(ctx), a.text(0), a.text(1));
    });
    // (Chave, Sequencia, 22 components as colunasDoFrete, TipoDeImposto, ChaveDaTarifa) -> the state.
    m.add(edi, QStringLiteral("GravaFreteEdiKelpa"), direito, [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        QList<double> componentes;
        // The components begin at argument 2. A null one counts as zero, and text that is not a
        // number is refused with the name of its column; the range is checked later in gravaFrete.
        for (qsizetype i = 0; i < colunasDoFrete().size(); ++i) {
            bool ok = false;
            const QVariant v = a.value(2 + i);
            componentes.append(v.isNull() ? 0.0 : v.toDouble(&ok));
            if (!v.isNull() && !ok)
                recusa(u8("O componente %1 do frete não é um número").arg(colunasDoFrete()[i]));
        }
        // The first position after the components: 2 + 22 = 24 holds the tax kind and 25 the
        // tariff key.
        const qsizetype depois = 2 + colunasDoFrete().size();
        return gravaFrete(ctx.db(), filialDe(ctx), a.text(0), a.text(1), componentes, a.text(depois), a.text(depois + 1));
    });
    // (Chave, Sequencia, Cidade, Uf) -> the state after validating the corrected row again.
    m.add(edi, QStringLiteral("CorrigirEdiKelpa"), direito, [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        return corrigeRegistro(ctx.db(), filialDe(ctx), a.text(0), a.text(1), a.text(2), a.text(3));
    });
    // (Chave, Sequencia, Sequencia, CodigoDaCidadeDeColeta, var TipoDeOrigem) -> true when the
    // bill was made. The origin kind travels back unchanged: the bill is issued where the session is.
    m.add(edi, QStringLiteral("GerarCtrcEdiKelpa"), direito, [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        // The city is argument 3, since argument 2 repeats the sequence.
        return geraConhecimento(ctx.db(), filialDe(ctx), ctx.session().user().login, a.text(0), a.text(1), a.text(3),
                                ctx.clock().now());
    });
    // (Chave) -> false when no file has that key.
    m.add(edi, QStringLiteral("KelpaDeletarArquivoEdi"), direito, [](appserver::CallContext &ctx, appserver::CallArgs &a) -> QVariant {
        return excluiArquivo(ctx.db(), filialDe(ctx), a.text(0));
    });
    // With no database the methods are still registered; just the demo data below is left out.
    if (!database)
        return;
    auto c = database->database().acquire();
    // The menu entry and the depositor are demo data, so any other database is left unchanged.
    if (!db::isDemoDatabase(*c))
        return;
    // The menu entry and the depositor's row are written together, and the commit comes only after
    // both.
    db::Transaction tx(*c);
    registers::server::SemeiaMenuOperacional(
        *c, {{"2990", "1870", "Recebimento de Pedidos e Notas Fiscais - Kelpa", "187.009", k::TelaEdiKelpa}});
    semeiaKelpaDaDemo(*c);
    tx.commit();
}

} // namespace

} // namespace cv::loads::orders::kelpa

CV_SERVER_MODULE(zz_loads_kelpa, cv::loads::orders::kelpa::registraKelpa)
