/*
 * Implements the table-reading interface with one query per call over a borrowed connection.
 * LocalizaRota works against the interface, so another reader can be installed without changing
 * it.
 */
#pragma once
// The freight-table reader of the program: the freight and tax tables through the generic
// provider of a connection to the operational server.

#include "freight/TabelaDeFrete.h"

namespace cv::data { class ProviderConnection; }

namespace cv::freight {

// Holds no state besides the connection, so calls may come in any order and do not influence each
// other's results.
class LeitorRemoto : public LeitorDeTabelaDeFrete {
public:
    // `conexao` must outlive the reader.
    explicit LeitorRemoto(cv::data::ProviderConnection &conexao);

    QList<RotaRelacionada> relacionamentosDaRota(const QString &tabela, const QString &vigencia,
                                                 const QString &rota) override;
    QList<RotaRelacionada> rotasDoGrupo(const QString &tabela, const QString &vigencia, const QString &chave) override;
    QList<RotaRelacionada> relacionamentosDaVigencia(const QString &tabela, const QString &vigencia) override;
    // nullopt when the key finds no row; the same holds for the other optional results.
    std::optional<RotaDeFrete> rota(const QString &tabela, const QString &vigencia, const QString &rota) override;
    std::optional<DescontoDaRota> desconto(const QString &tabela, const QString &vigencia, const QString &rota) override;
    QList<TarifaDeFrete> tarifas(const QString &tabela, const QString &vigencia, const QString &rota) override;
    std::optional<AliquotasDeIcms> icms(const QString &ufOrigem, const QString &ufDestino) override;
    std::optional<double> icmsDiferenciado(const QString &cnpj) override;
    std::optional<double> aliquotaDeIss(const QString &uf, const QString &cidade) override;
    std::optional<double> tarifaDeColetaPorPeso(double peso) override;
    bool tabelaExiste(const QString &tabela) override;
    std::optional<QString> primeiraRotaPropriaOuDirigido(const QString &tabela) override;
    QList<ParDeAcesso> paresDeAcesso(const QString &tabela) override;
    // The only method whose query text depends on its argument.
    QList<RotaDeFrete> rotas(const ConsultaDeRotas &consulta) override;

private:
    // Borrowed, not owned. Being a reference it cannot be redirected later, and it rules out
    // assigning one reader to another.
    cv::data::ProviderConnection &m_conexao;
};

} // namespace cv::freight
