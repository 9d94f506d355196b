#pragma once
// Look-ups of drivers and vehicles and the vehicle observation dialog, for every screen that
// names a driver, an owner or a plate (manifests, contracts, delivery lists, loads, ...).
// All read MotoristaProprietario and Veiculo through ConnectionBroker_Operacional; each shows its
// dialog modally (through the modal runner) and frees it when it closes.

#include <QString>

namespace cv::registers {

// "Consulta de Veículo por Nome de Motorista": active vehicles by the driver's name. OK gives the
// driver's name and the vehicle's plate; any other ending empties both.
void PesquisaVeiculoPorMotorista(QString &Nome, QString &Placa);

// The same dialog; OK gives the driver's name and CPF.
void PesquisaVeiculoPorMotoristaCpf(QString &Nome, QString &CnpjCpf);

// "Consulta Motorista-Proprietário" titled `Titulo`: drivers and owners of every kind by name.
// Returns the chosen row's CnpjCpf as stored ("999.999.999-99" or "99.999.999/9999-99"), empty
// when not ended with OK; `Nome`, when given, receives the chosen row's name (empty otherwise).
// `Tipo` is kept for the callers' sake and filters nothing: a caller that needs a driver checks
// the key itself.
QString PesquisaMotoristaProprietario(const QString &Tipo, const QString &Titulo, QString *Nome = nullptr);

// "Inclusão de Observação em Veículo": one observation on the vehicle's history, stamped with the
// server's date and time, the given driver and the session's login. Nothing is written when the
// user closes without saving.
void IncluiObservacaoNoVeiculo(const QString &Placa, const QString &Motorista, const QString &NomeDoMotorista);

} // namespace cv::registers
