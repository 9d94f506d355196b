/*
 * Fills a test database with a small, fixed set of rows whose receipt amounts can be worked out by
 * hand. A test inherits the struct, points conexao at an open handle and calls semeia() first,
 * which clears the movement tables and writes the withholding, holder, vehicle and pay tables. The
 * lists and movements added afterwards refer to those rows by fixed keys such as branch 01, pay
 * table P01 and plate RPA1A11. estradaDoPagamento() combines the smaller helpers into José's full
 * case, while a test can call lista() by itself for another holder.
 */
#pragma once
// The rows the RPA tests stand on: the withholding tables of the deduction cases, two holders,
// a vehicle and its branch's pay table, and the pay road's lists and movements.
#include "appserver/db/Database.h"
#include "platform/data/DataPacket.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace cv::contracts::rpa::teste {

// The pointers themselves are not const, so inline is what lets several source files include this
// header without duplicate definitions.
inline const char *kJose = "111.222.333-44";
inline const char *kMaria = "555.666.777-88";

struct SementeDoRecibo {
    // Borrowed from the caller and null until set. Every helper that writes goes through cx(),
    // which follows the pointer and then the handle, so both must be valid by then.
    db::ConnectionHandle *conexao = nullptr;
    db::Connection &cx() { return **conexao; }

    // Values go as strings unless a type is given, so amounts and dates must name theirs.
    static data::Param p(const char *n, const QVariant &v, data::FieldType t = data::FieldType::String)
    {
        return data::Param{QLatin1String(n), v, t};
    }
    // The stored moment is 08:00 on the day, not midnight, so an equality test against a bare date
    // would not match.
    static data::Param dia(const char *n, QDate d) { return p(n, QDateTime(d, QTime(8, 0)), data::FieldType::DateTime); }

    // Call it once per database: holders, vehicle and pay table are inserted without being cleared
    // first, so a second call would insert the same keys again.
    void semeia()
    {
        for (const char *t : {"RPA", "RPALancamento", "RPARelacaoDeEntrega", "RPAMovimentoDeAutonomo", "RPAContaPagar",
                              "MovimentoDeAutonomoCC", "MovimentoDeAutonomo", "ContaPagarDuplicataCC", "ContaPagarCentroDeCusto",
                              "ContaPagarObservacao", "ContaPagarDuplicata", "ContaPagar",
                              "RelacaoDeEntregaConhecimento", "RelacaoDeEntrega"})
            cx().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // the withholding tables of the deduction cases, whatever the demo seeds
        for (const char *t : {"INSS", "IRRF", "IRRFFaixa"})
            cx().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // On credits of 450.00 the base is 20%, or 90.00, and 11% of it withholds 9.90.
        cx().exec(QStringLiteral("INSERT INTO INSS (Codigo, BaseDeCalculo, Aliquota, SalarioBaseMinimo, SalarioBaseMaximo) VALUES "
                            "('001', 20, 11, 0, 5000)"));
        cx().exec(QStringLiteral("INSERT INTO IRRF (Codigo, DeducaoDependente, LimiteDeducaoEspecialAposentado, ValorMinimoRetencao) "
                            "VALUES ('001', 189.59, 800, 10)"));
        // Each string supplies upper limit, rate and amount to deduct, in column order. The last
        // limit is simply a number too high to reach, and the test's credits stay in the first
        // bracket, where the rate is zero.
        for (const char *faixa : {"2259.20, 0, 0", "2826.65, 7.5, 169.44", "3751.05, 15, 381.44", "999999999, 27.5, 896"})
            cx().exec(QStringLiteral("INSERT INTO IRRFFaixa (Codigo, Ate, Aliquota, Deduzir) VALUES ('001', %1)").arg(QLatin1String(faixa)));
        titular(kJose, "JOSE DA SILVA");
        titular(kMaria, "MARIA SOUZA");
        cx().exec(QStringLiteral("INSERT INTO Veiculo (Placa, Tipo, VeiculoAtivo) VALUES ('RPA1A11', 'T01', 'SIM')"));
        // Tied to the vehicle by type T01 and to the lists by code P01. A list pays 100 + 50 plus
        // 10 per consignee: 160.00 for one, 170.00 for two.
        cx().exec(QStringLiteral("INSERT INTO TabelaPagamentoAutonomos (Filial, Codigo, TipoDeVeiculo, Diaria, Ajudantes, ValorPorEntrega) "
                            "VALUES ('01', 'P01', 'T01', 100, 50, 10)"));
    }

    void titular(const char *doc, const char *nome)
    {
        // Both holders have the same withholdings switched on at the same rates, so their receipts
        // differ only through their credits.
        cx().exec(QStringLiteral("INSERT INTO MotoristaProprietario (CnpjCpf, Nome, Dependentes, INSSRecolhe, IRRFRecolhe, ISSRecolhe, "
                            "SestSenatRecolhe, ISSAliquota, SestSenatAliquota) VALUES (:D, :N, 1, 'SIM', 'SIM', 'SIM', 'SIM', 5, "
                            "2.5)"),
                  {p("D", QLatin1String(doc)), p("N", QLatin1String(nome))});
    }
    // A list with one bill per consignee.
    void lista(const char *numero, const char *situacao, const char *doc, QDate emissao, QStringList destinatarios)
    {
        cx().exec(QStringLiteral("INSERT INTO RelacaoDeEntrega (Filial, Serie, RelacaoDeEntrega, Emissao, Situacao, TitularRPA, "
                            "CodigoTabelaPagto, Placa) VALUES ('01', 'REC', :R, :E, :S, :T, 'P01', 'RPA1A11')"),
                  {p("R", QLatin1String(numero)), dia("E", emissao), p("S", QLatin1String(situacao)), p("T", QLatin1String(doc))});
        int i = 0;
        for (const QString &d : destinatarios) {
            // The counter rises before use and the key is always 12 characters for an eight-digit
            // list: list 00000001 gives R00000010001, then R00000010002. Only the last seven
            // digits are kept, so list numbers must differ within those.
            const QString controle = QStringLiteral("R") + QLatin1String(numero).right(7) + QStringLiteral("%1").arg(++i, 4, 10, QLatin1Char('0'));
            cx().exec(QStringLiteral("INSERT INTO Conhecimento (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, "
                                "SerieDoConhecimento, Conhecimento, CnpjDestinatario) VALUES ('01', :C, '01', '01', '01', 'U', :C, :D)"),
                      {p("C", controle), p("D", d)});
            // This link is what puts the bill on the list; the bill row itself does not name the
            // list.
            cx().exec(QStringLiteral("INSERT INTO RelacaoDeEntregaConhecimento (Filial, Serie, RelacaoDeEntrega, FilialLancamento, "
                                "Controle) VALUES ('01', 'REC', :R, '01', :C)"),
                      {p("R", QLatin1String(numero)), p("C", controle)});
        }
    }
    void movimento(const char *lancamento, const char *doc, const char *relacao)
    {
        // Branch, series and list number are filled together or all left null. Null marks a manual
        // movement that belongs to no list.
        cx().exec(QStringLiteral("INSERT INTO MovimentoDeAutonomo (FilialLancamento, Lancamento, Veiculo, RegistroDeSistema, Situacao, "
                            "Filial, Serie, RelacaoDeEntrega, Titular) VALUES ('01', :L, 'RPA1A11', 'SIM', 'EM ABERTO', :F, :S, "
                            ":R, :T)"),
                  {p("L", QLatin1String(lancamento)), p("F", relacao ? QVariant(QStringLiteral("01")) : QVariant()),
                   p("S", relacao ? QVariant(QStringLiteral("REC")) : QVariant()),
                   p("R", relacao ? QVariant(QLatin1String(relacao)) : QVariant()), p("T", QLatin1String(doc))});
    }
    void item(const char *lancamento, const char *sequencia, const char *codigo, QDate data, double debito, double credito)
    {
        // Sequencia tells apart the items of one movement, so each call for the same lancamento
        // needs a new one.
        cx().exec(QStringLiteral("INSERT INTO MovimentoDeAutonomoCC (FilialLancamento, Lancamento, Sequencia, CodigoDoLancamento, "
                            "DataDoLancamento, Debito, Credito) VALUES ('01', :L, :S, :C, :D, :DB, :CR)"),
                  {p("L", QLatin1String(lancamento)), p("S", QLatin1String(sequencia)), p("C", QLatin1String(codigo)), dia("D", data),
                   p("DB", debito, data::FieldType::Float), p("CR", credito, data::FieldType::Float)});
    }
    // The pay road's three credits of José: a printed list (170.00: daily 100, helpers 50, two
    // consignees at 10), a written-off list's pay movement (200.00) and a manual movement with
    // an item before the cut-off (80.00) and one after it (a debit of 30.00).
    void estradaDoPagamento()
    {
        lista("00000001", "DOCUMENTO IMPRESSO", kJose, QDate(2026, 12, 10), {"11.111.111/0001-11", "22.222.222/0001-22"});
        lista("00000002", "BAIXADA", kJose, QDate(2026, 12, 11), {"11.111.111/0001-11"});
        movimento("000000000001", kJose, "00000002");
        // Dated after the 15 December cut-off, yet the screen test's balance of 415.35 includes
        // these 200.00; the list it pays was issued on the 11th. Moving either date may change
        // that balance.
        item("000000000001", "00001", "020", QDate(2026, 12, 16), 0, 200);
        movimento("000000000002", kJose, nullptr);
        item("000000000002", "00001", "051", QDate(2026, 12, 5), 0, 80);
        // Same manual movement as the 80.00 credit, but later than the cut-off. Had it counted,
        // José's balance would not come to 415.35.
        item("000000000002", "00002", "052", QDate(2026, 12, 20), 30, 0);
    }

};

} // namespace cv::contracts::rpa::teste
