/*
 * Fills the database behind a server fixture with plain SQL on the server's own connection, so no
 * provider rule applies to these rows. The registers are seeded first and the bills after them,
 * because seeding starts by deleting every bill. Bills then refer to the seeded branches and
 * clients by their codes.
 */
#pragma once
// Bills, clients and branches the label tests read back through the generic provider.

#include "appserver/db/Database.h"
#include "tests/support/ServerFixture.h"

#include <QDateTime>

namespace cv::test::etiquetas {

inline void exec(ServerFixture &f, const QString &sql, const QList<data::Param> &p = {}) { f.connection()->exec(sql, p); }

inline void semeiaCadastros(ServerFixture &f)
{
    exec(f, QStringLiteral("Delete from CONHECIMENTO"));   // the demo's own bills stay out of the lists
    exec(f, QStringLiteral("Insert into FILIAL (Filial, Empresa, Sigla) values ('71','01','SAOPAULO'), ('72','01','RIOJAN'), ('73','01','CWB')"));
    // The uneven values are part of the data: 'AVENIDA ' and ' BRASIL' joined as they stand give
    // two blanks, and the last Cep has no hyphen. Evening them out changes what the labels are
    // built from.
    exec(f, QStringLiteral("Insert into CLIENTE (Cnpj, RazaoSocial, TipoDeEndereco, Endereco, Numero, Cidade, Uf, Cep) values "
                           "('11.111.111/0001-11', 'REMETENTE UM LTDA', 'RUA', 'DAS FLORES', '10', 'SAO PAULO', 'SP', '01000-000'), "
                           "('22.222.222/0001-22', 'DESTINO DOIS SA', 'AVENIDA ', ' BRASIL', '200', 'CAMPINAS', 'SP', '01234-567'), "
                           "('33.333.333/0001-33', 'DESTINO TRES ME', 'RUA', 'XV', '3', 'CURITIBA', 'PR', '80000000')"));
}

// A bill of branch `filial` with its invoice rows (number, volumes, weight).
inline void conhecimento(ServerFixture &f, const QString &filial, const QString &controle, const QString &numero, int volumes,
                         const QString &origem, const QString &destino, const QString &cnpjDestinatario,
                         const QList<std::tuple<QString, int, double>> &notas, const QString &serie = QStringLiteral("UNI"),
                         const QDate &emissao = QDate(2026, 6, 15))
{
    // The bill's Volumes come from the caller and its Peso is fixed at 10.5; neither is summed
    // from notas, so a test that compares totals must pass matching figures. The sender is always
    // the first seeded client.
    exec(f, QStringLiteral("Insert into CONHECIMENTO (FilialLancamento, Controle, Servico, FilialOrigem, FilialDestino, SerieDoConhecimento, "
                           "Conhecimento, Volumes, CnpjRemetente, CnpjDestinatario, Empresa, DataDeEmissao, DataDeCadastro, Peso, "
                           "SituacaoDaImpressaoDoCtrc) values (:F, :C, '01', :O, :D, :S, :N, :V, '11.111.111/0001-11', :R, '01', :E, :K, 10.5, "
                           "'IMPRESSO')"),
         {{QStringLiteral("F"), filial}, {QStringLiteral("C"), controle}, {QStringLiteral("O"), origem}, {QStringLiteral("D"), destino},
          {QStringLiteral("S"), serie}, {QStringLiteral("N"), numero}, {QStringLiteral("V"), volumes}, {QStringLiteral("R"), cnpjDestinatario},
          {QStringLiteral("E"), QDateTime(emissao, QTime(0, 0)), data::FieldType::DateTime},
          {QStringLiteral("K"), QDateTime(QDate(2026, 6, 14), QTime(0, 0)), data::FieldType::DateTime}});
    // Rows of one bill share everything but number, volumes and weight. An empty list leaves a
    // bill without invoice rows.
    for (const auto &[nota, vol, peso] : notas)
        exec(f, QStringLiteral("Insert into ConhecimentoNotaFiscal (FilialLancamento, Controle, Cnpj, NotaFiscal, SerieDaNota, Servico, Volumes, "
                               "Peso) values (:F, :C, '11.111.111/0001-11', :N, '1', '01', :V, :P)"),
             {{QStringLiteral("F"), filial}, {QStringLiteral("C"), controle}, {QStringLiteral("N"), nota}, {QStringLiteral("V"), vol},
              {QStringLiteral("P"), peso, data::FieldType::Float}});
}

} // namespace cv::test::etiquetas
