#pragma once
// Rules of the master-data registers that hold no screen: kept apart so the server and the
// screens apply the same ones.

#include <QString>

namespace cv::registers {

// "NFST" for a branch that issues service invoices ("SIM"), empty otherwise.
QString SerieNotaServico(const QString &notaFiscalServico);

// INSS ceiling: Aliquota% of the maximum base salary, to the cent, a half to the even cent.
double LimiteMaximoInss(double aliquota, double salarioBaseMaximo);

// The CNPJ/CPF test of the tax-number check. Differs from the register's own check in that a
// CNPJ with one check-digit position filled is still tested as a CNPJ, and a non-digit where a
// check digit is read lets the document pass. Empty is wrong.
bool CnpjCpfConsistente(const QString &cnpjMascarado);

// What the tax-number check records, by the "Verificar" choice.
enum class Verificacao { CnpjCpf, Inscricao, Ambos };
Verificacao VerificacaoDoItem(const QString &item);   // "CNPJ/CPF", "I.E", "AMBOS"
bool DeveRegistrar(Verificacao v, bool cnpjErrado, bool inscricaoErrada);

// One line of the IBGE locality file, by fixed positions.
struct LocalidadeIbge {
    QString uf;
    QString codigoIbge;     // "99.999.99"
    QString nome;
    QString outroNome;
};
LocalidadeIbge LeLocalidadeIbge(const QString &linha);

// A vehicle's history lines are removed by MASTER, ADMINISTRADOR and level "9" only, and each
// line (removed or changed) only by the login that wrote it.
bool PodeExcluirHistoricoDoVeiculo(const QString &login, const QString &nivel);
bool AutorDaObservacao(const QString &login, const QString &usuarioDaLinha);

} // namespace cv::registers
